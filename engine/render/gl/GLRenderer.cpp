// SPDX-License-Identifier: MIT
#include "engine/render/gl/GLRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Transition.h"
#include "engine/font/FontBackend.h"
#include "engine/render/gl/SplitColumns.h"
#include "engine/render/gl/WindowQuad.h"
#include "engine/res/ImageInfo.h"
#include "engine/view/GLView.h"

namespace engine::gl {
namespace {

// GLSL ES 1.00 needs a precision line; desktop GLSL 1.20 has none.
constexpr const char* kEsHeader =
    "#version 100\n"
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "precision highp float;\n"
    "#else\n"
    "precision mediump float;\n"
    "#endif\n";
constexpr const char* kDesktopHeader = "#version 120\n";

constexpr const char* kVertexBody = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute vec4 aColor;
attribute vec4 aAdd;
uniform vec4 uMap;  // clip = design * uMap.xy + uMap.zw
varying vec2 vUV;
varying vec4 vColor;
varying vec4 vAdd;
void main() {
    gl_Position = vec4(aPos * uMap.xy + uMap.zw, 0.0, 1.0);
    vUV = aUV;
    vColor = aColor;
    vAdd = aAdd;
}
)";

// Textures and colours are premultiplied by alpha. vAdd is a folded wash's colour, added in
// proportion to what the fragment covers.
constexpr const char* kFragmentBody = R"(
uniform sampler2D uTex;
varying vec2 vUV;
varying vec4 vColor;
varying vec4 vAdd;
void main() {
    vec4 c = texture2D(uTex, vUV) * vColor;
    gl_FragColor = vec4(c.rgb + c.a * vAdd.rgb, c.a);
}
)";

// Atlas pages small enough that a screen's last, part-filled page and the room of pictures
// freed with a screen left behind cost little memory; text lines get wider, lower pages.
constexpr int kPageSize = 1024;
constexpr int kTextPageWidth = 2048;

GLuint compile(const Functions& gl, GLenum type, const char* header, const char* body,
               std::string& error) {
    GLuint s = gl.CreateShader(type);
    const char* parts[] = {header, body};
    gl.ShaderSource(s, 2, parts, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}

std::uint8_t scaled(std::uint8_t c, float f) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c * f, 0.0f, 255.0f)));
}

}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::create(const Functions& gl, bool es, std::string& error) {
    std::unique_ptr<GLRenderer> r(new GLRenderer(gl));
    if (!r->init(es, error)) {
        return nullptr;
    }
    return r;
}

bool GLRenderer::init(bool es, std::string& error) {
    const char* header = es ? kEsHeader : kDesktopHeader;
    GLuint vs = compile(mGl, GL_VERTEX_SHADER, header, kVertexBody, error);
    if (!vs) {
        return false;
    }
    GLuint fs = compile(mGl, GL_FRAGMENT_SHADER, header, kFragmentBody, error);
    if (!fs) {
        mGl.DeleteShader(vs);
        return false;
    }
    mProgram = mGl.CreateProgram();
    mGl.AttachShader(mProgram, vs);
    mGl.AttachShader(mProgram, fs);
    mGl.BindAttribLocation(mProgram, 0, "aPos");
    mGl.BindAttribLocation(mProgram, 1, "aUV");
    mGl.BindAttribLocation(mProgram, 2, "aColor");
    mGl.BindAttribLocation(mProgram, 3, "aAdd");
    mGl.LinkProgram(mProgram);
    mGl.DeleteShader(vs);
    mGl.DeleteShader(fs);
    GLint ok = 0;
    mGl.GetProgramiv(mProgram, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        mGl.GetProgramInfoLog(mProgram, sizeof log, nullptr, log);
        error = std::string("shader program: ") + log;
        return false;
    }
    mMapLoc = mGl.GetUniformLocation(mProgram, "uMap");
    mGl.UseProgram(mProgram);
    mGl.Uniform1i(mGl.GetUniformLocation(mProgram, "uTex"), 0);

    std::vector<GLushort> indices(kMaxQuadsPerDraw * 6);
    for (int q = 0; q < kMaxQuadsPerDraw; ++q) {
        GLushort v = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[static_cast<size_t>(q) * 6];
        i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v + 2, i[4] = v + 1, i[5] = v + 3;
    }
    mGl.GenBuffers(1, &mIndexBuffer);
    mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    mGl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                   indices.data(), GL_STATIC_DRAW);
    mGl.GenBuffers(1, &mVertexBuffer);

    GLint maxSize = 0;
    mGl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    setPictureSizeLimit(maxSize);  // larger headers are refused before any decoding
    maxSize = std::max(maxSize, 256);
    mTextures = std::make_unique<TextureCache>(mGl, std::min(kPageSize, maxSize),
                                               std::min(kTextPageWidth, maxSize));
    mTarget = std::make_unique<ScaledTarget>(mGl, es);
    return true;
}

GLRenderer::~GLRenderer() {
    setPictureSizeLimit(0);
    mTarget.reset();
    mTextures.reset();
    if (mVertexBuffer) {
        mGl.DeleteBuffers(1, &mVertexBuffer);
    }
    if (mIndexBuffer) {
        mGl.DeleteBuffers(1, &mIndexBuffer);
    }
    if (mProgram) {
        mGl.DeleteProgram(mProgram);
    }
}

void GLRenderer::beginFrame(const GLView& view) {
    for (auto& l : mLists) {
        l.quads.clear();
    }
    mPending.clear();
    mCurrent = 0;
    mTransition = nullptr;
    mCounting = FrameStats{};
    mTextures->beginFrame();
    Size frame = view.getFrameSize();
    mWindowWidth = std::max(1, static_cast<int>(std::lround(frame.width)));
    mWindowHeight = std::max(1, static_cast<int>(std::lround(frame.height)));
    mFrameWidth = mWindowWidth, mFrameHeight = mWindowHeight;
    mScale = view.getScale() > 0 ? view.getScale() : 1;
    mViewportOrigin = view.getViewportRect().origin;
    mToTarget = mScaleOnce && mScale > 1;
    if (mToTarget) {
        // The window's view of the design area at one pixel per design unit.
        mFrameWidth = std::max(1, static_cast<int>(std::lround(mWindowWidth / mScale)));
        mFrameHeight = std::max(1, static_cast<int>(std::lround(mWindowHeight / mScale)));
        mToTarget = mTarget->prepare(mFrameWidth, mFrameHeight);
    }
    if (mToTarget) {
        mViewportOrigin = {mViewportOrigin.x / mScale, mViewportOrigin.y / mScale};
        mScale = 1;
    } else {
        mFrameWidth = mWindowWidth, mFrameHeight = mWindowHeight;
    }
    mFrameInDesign = Rect(-mViewportOrigin.x / mScale, -mViewportOrigin.y / mScale,
                          mFrameWidth / mScale, mFrameHeight / mScale);
    mDrawnScreen = mFrameInDesign.size.width * mFrameInDesign.size.height;
}

namespace {
// A rectangle of a picture's texels where the quad shows them, in design units; empty when
// the quad shows none of it.
Box texelsOnScreen(const TexelRect& t, Rect src, Rect local, const Affine& m) {
    float sx0 = std::max(static_cast<float>(t.x0), src.origin.x);
    float sx1 = std::min(static_cast<float>(t.x1), src.origin.x + src.size.width);
    float sy0 = std::max(static_cast<float>(t.y0), src.origin.y);
    float sy1 = std::min(static_cast<float>(t.y1), src.origin.y + src.size.height);
    if (t.empty() || sx1 <= sx0 || sy1 <= sy0) {
        return {};
    }
    float kx = local.size.width / src.size.width, ky = local.size.height / src.size.height;
    float bottom = src.origin.y + src.size.height;  // local y runs up, texel rows down
    Vec2 a =
        m.apply({local.origin.x + (sx0 - src.origin.x) * kx, local.origin.y + (bottom - sy1) * ky});
    Vec2 b =
        m.apply({local.origin.x + (sx1 - src.origin.x) * kx, local.origin.y + (bottom - sy0) * ky});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
}  // namespace

bool GLRenderer::onWholePixels(const PlanQuad& q, const Region& region, Rect src) const {
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    float w = std::fabs(q.corner[1].x - q.corner[0].x) * mScale;
    float h = std::fabs(q.corner[2].y - q.corner[0].y) * mScale;
    return same(w, src.size.width) && same(h, src.size.height) && whole(src.size.width) &&
           whole(src.size.height) && whole(q.corner[0].x * mScale + mViewportOrigin.x) &&
           whole(q.corner[0].y * mScale + mViewportOrigin.y) && whole(region.x + src.origin.x) &&
           whole(region.y + src.origin.y);
}

void GLRenderer::setFilter(GLuint texture, bool nearest) {
    if (mNearest.count(texture) == static_cast<size_t>(nearest)) {
        return;
    }
    GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (nearest) {
        mNearest.insert(texture);
    } else {
        mNearest.erase(texture);
    }
}

bool GLRenderer::addQuad(const Region& region, Rect src, Rect local, const Affine& m, Color color,
                         bool opaque) {
    ++mCounting.quads;
    float x0 = local.origin.x, y0 = local.origin.y;
    float x1 = x0 + local.size.width, y1 = y0 + local.size.height;
    PlanQuad q;
    q.corner[0] = m.apply({x0, y0}), q.corner[1] = m.apply({x1, y0});
    q.corner[2] = m.apply({x0, y1}), q.corner[3] = m.apply({x1, y1});
    Box& bb = q.bounds;
    bb = {q.corner[0].x, q.corner[0].y, q.corner[0].x, q.corner[0].y};
    for (const auto& c : q.corner) {
        bb.x0 = std::min(bb.x0, c.x), bb.x1 = std::max(bb.x1, c.x);
        bb.y0 = std::min(bb.y0, c.y), bb.y1 = std::max(bb.y1, c.y);
    }
    const Rect& f = mFrameInDesign;
    Box frame{f.origin.x, f.origin.y, f.origin.x + f.size.width, f.origin.y + f.size.height};
    // Off the frame it never shows: a transition's strips show only what lay inside it.
    if (!bb.overlaps(frame)) {
        ++mCounting.culled;
        return false;
    }
    q.axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;

    // Source rectangle in texture coordinates; rows run top first, local y runs up.
    float u0, v0, u1, v1;
    if (region.solid) {
        u0 = u1 = (region.x + region.width / 2.0f) / region.texWidth;
        v0 = v1 = (region.y + region.height / 2.0f) / region.texHeight;
    } else {
        u0 = (region.x + src.origin.x) / region.texWidth;
        u1 = (region.x + src.origin.x + src.size.width) / region.texWidth;
        v0 = (region.y + src.origin.y) / region.texHeight;
        v1 = (region.y + src.origin.y + src.size.height) / region.texHeight;
    }
    q.uv[0] = {u0, v1}, q.uv[1] = {u1, v1}, q.uv[2] = {u0, v0}, q.uv[3] = {u1, v0};
    q.texture = region.texture;
    // A spot of one colour samples the same at any size; the outgoing scene of a transition
    // slides by fractions of a pixel.
    q.exact = mNearestWhereExact &&
              (region.solid || (mCurrent == 0 && q.axisAligned && onWholePixels(q, region, src)));
    float a = color.a / 255.0f;
    q.colour[0] = scaled(color.r, a), q.colour[1] = scaled(color.g, a);
    q.colour[2] = scaled(color.b, a), q.colour[3] = color.a;
    q.opaque = opaque;
    if (q.axisAligned) {
        if (color.a == 255) {
            q.core = region.solid && region.opaque
                         ? bb
                         : texelsOnScreen(region.shape.core, src, local, m);
            q.core2 = texelsOnScreen(region.shape.core2, src, local, m);
        }
        if (color.a > 0) {
            q.hole = texelsOnScreen(region.shape.hole, src, local, m);
        }
        if (region.shape.uniform && bb.contains(frame)) {
            q.wash = true;
            for (int i = 0; i < 4; ++i) {
                q.washColour[i] =
                    static_cast<std::uint8_t>((region.shape.colour[i] * q.colour[i] + 127) / 255);
            }
        }
    }
    mLists[mCurrent].quads.push_back(q);
    return true;
}

void GLRenderer::drawImage(const ImageQuad& q) {
    if (q.file && !mTextures->placed(*q.file, mCurrent == 0)) {
        // Not decoded yet: it is decoded now only if it shows (see resolvePending), so what
        // a cover hides goes on decoding off the main thread.
        ImageQuad held = q;
        held.tint.a = scaled(q.tint.a, std::clamp(q.opacity, 0.0f, 1.0f));
        held.opacity = 1;
        if (held.tint.a > 0 && q.src.size.width > 0 && q.src.size.height > 0 &&
            addQuad(Region{}, q.src, Rect(0, 0, q.src.size.width, q.src.size.height), q.toWorld,
                    held.tint, false)) {
            mPending.push_back({mCurrent, mLists[mCurrent].quads.size() - 1, held});
        }
        return;
    }
    addImage(q);
}

void GLRenderer::addImage(const ImageQuad& q) {
    float opacity = std::clamp(q.opacity, 0.0f, 1.0f);
    Color c = q.tint;
    c.a = scaled(c.a, opacity);
    if (c.a == 0 || q.src.size.width <= 0 || q.src.size.height <= 0) {
        return;
    }
    const Region* region = &mTextures->white();
    if (q.file) {
        region = &mTextures->picture(*q.file);
        if (region->failed) {
            c = Color{255, 0, 255, c.a};
        }
    }
    bool opaque = c.a == 255 && region->opaque;
    Rect src = q.src;
    Rect local(0, 0, src.size.width, src.size.height);
    // Beyond the picture's visible box nothing of it shows: the quad covers only that box.
    if (const TexelRect& v = region->shape.shown; mOnlyWhatShows && !v.empty()) {
        float x0 = std::max(src.origin.x, static_cast<float>(v.x0));
        float y0 = std::max(src.origin.y, static_cast<float>(v.y0));
        float x1 = std::min(src.origin.x + src.size.width, static_cast<float>(v.x1));
        float y1 = std::min(src.origin.y + src.size.height, static_cast<float>(v.y1));
        if (x1 <= x0 || y1 <= y0) {
            return;
        }
        // Local y runs up, texel rows down.
        local = Rect(x0 - src.origin.x, src.origin.y + src.size.height - y1, x1 - x0, y1 - y0);
        src = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    addQuad(*region, src, local, q.toWorld, c, opaque);
}

bool GLRenderer::resolvePending(const Box& frame) {
    bool changed = false;
    // From the top down, so that a picture found opaque hides the held ones under it.
    for (size_t k = mPending.size(); k-- > 0;) {
        const Pending& p = mPending[k];
        List& list = mLists[p.list];
        if (!list.plan.shown[p.index]) {
            continue;
        }
        // It shows: decode it now and put the real quad in the placeholder's place.
        int current = mCurrent;
        mCurrent = p.list;
        size_t before = list.quads.size();
        int counted = mCounting.quads;
        addImage(p.quad);
        mCounting.quads = counted;
        mCurrent = current;
        if (list.quads.size() > before) {
            list.quads[p.index] = list.quads.back();
            list.quads.pop_back();
            changed = true;
            if (!list.quads[p.index].core.empty()) {
                planList(list, frame);
            }
        }
    }
    for (const Pending& p : mPending) {
        if (!mTextures->placed(*p.quad.file)) {
            mTextures->prefetch(*p.quad.file);  // hidden this frame: decoded off the main thread
        }
    }
    mPending.clear();
    return changed;
}

void GLRenderer::drawText(const TextQuad& q) {
    if (!q.text || !q.font || q.text->empty() || q.size <= 0) {
        return;
    }
    float opacity = std::clamp(q.opacity, 0.0f, 1.0f);
    Color c = q.color;
    c.a = scaled(c.a, opacity);
    if (c.a == 0) {
        return;
    }
    // Rasterised at the size it has on screen, so that text stays sharp on large frames.
    int px = std::max(1, static_cast<int>(std::lround(q.size * mScale)));
    const Region& r = mTextures->text(*q.text, *q.font, px, engine::fontBackend());
    if (r.texture == 0) {
        return;
    }
    float w = r.width / mScale, h = r.height / mScale;
    Rect local(-q.anchor.x * w, -q.anchor.y * h, w, h);
    addQuad(r, Rect(0, 0, static_cast<float>(r.width), static_cast<float>(r.height)), local,
            q.toWorld, c, false);
}

void GLRenderer::beginOutgoing(const TransitionScene& transition) {
    mTransition = &transition;
    mCurrent = 1;
}

void GLRenderer::endOutgoing() {
    mCurrent = 0;
}

void GLRenderer::setMapping(float shiftY) {
    float sx = 2.0f * mScale / mFrameWidth;
    float sy = 2.0f * mScale / mFrameHeight;
    float ox = 2.0f * mViewportOrigin.x / mFrameWidth - 1.0f;
    float oy = 2.0f * mViewportOrigin.y / mFrameHeight - 1.0f + shiftY * sy;
    mGl.Uniform4f(mMapLoc, sx, sy, ox, oy);
}

void GLRenderer::drawPlan(const Plan& plan, size_t firstVertex) {
    for (const Batch& b : plan.batches) {
        if (b.texture != mBound) {
            mGl.BindTexture(GL_TEXTURE_2D, b.texture);
            mBound = b.texture;
            ++mCounting.textureBinds;
        }
        setFilter(b.texture, b.nearest);
        if (b.blend != mBlending) {
            b.blend ? mGl.Enable(GL_BLEND) : mGl.Disable(GL_BLEND);
            mBlending = b.blend;
        }
        // Without a base-vertex draw in ES 2.0 the attributes point at the batch's first quad.
        auto offset = static_cast<std::uintptr_t>((firstVertex + b.firstVertex) * sizeof(Vertex));
        pointAttributes(mGl, offset);
        mGl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quads * 6), GL_UNSIGNED_SHORT,
                         nullptr);
        ++mCounting.drawCalls;
        mCounting.nearestCalls += b.nearest;
    }
}

std::vector<Strip> GLRenderer::strips() const {
    return splitColumns(mFrameWidth, mFrameHeight, mScale, mTransition->progress());
}

void GLRenderer::drawSplitColumns(const Plan& plan, size_t firstVertex) {
    mGl.Enable(GL_SCISSOR_TEST);
    for (const Strip& s : strips()) {
        mGl.Scissor(s.x, s.y, s.width, s.height);
        setMapping(s.shiftY);
        drawPlan(plan, firstVertex);
    }
    mGl.Disable(GL_SCISSOR_TEST);
    setMapping(0);
}

void GLRenderer::planList(List& list, const Box& frame) {
    planFrame(list.quads, frame, kMaxQuadsPerDraw, mOnlyWhatShows, list.plan, list.paintedOver);
}

void GLRenderer::planLists(const Box& frame) {
    List& outgoing = mLists[1];
    List& scene = mLists[0];
    planList(outgoing, frame);
    scene.paintedOver.clear();
    // Where an outgoing strip lies, the old scene's opaque cover is all that shows: every
    // pixel of the strip's rectangle samples inside it, since the strip is cut at the nearest
    // pixel row to where the cover's edge has moved.
    if (outgoing.plan.coversFrame && dynamic_cast<const TransitionSplitCols*>(mTransition)) {
        scene.paintedOver = stripBoxes(strips(), mViewportOrigin, mScale);
    }
    planList(scene, frame);
}

void GLRenderer::endFrame() {
    const Rect& f = mFrameInDesign;
    Box frame{f.origin.x, f.origin.y, f.origin.x + f.size.width, f.origin.y + f.size.height};
    planLists(frame);
    if (resolvePending(frame)) {
        planLists(frame);
    }
    for (List& l : mLists) {
        mCounting.culled += l.plan.hidden;
    }
    const Plan& scene = mLists[0].plan;
    const Plan& outgoing = mLists[1].plan;
    // A column shows its own share of the old picture, so the old scene counts once.
    mCounting.screens = (scene.area + outgoing.area) / mDrawnScreen;

    mCounting.scaledOnce = mToTarget;
    if (mToTarget) {
        mTarget->bind();
    }
    mGl.Viewport(0, 0, mFrameWidth, mFrameHeight);
    mGl.Disable(GL_SCISSOR_TEST);
    if (!scene.coversFrame) {
        mGl.ClearColor(0, 0, 0, 1);
        mGl.Clear(GL_COLOR_BUFFER_BIT);
    }
    mGl.Enable(GL_BLEND);
    mBlending = true;
    mGl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    mGl.UseProgram(mProgram);
    mGl.ActiveTexture(GL_TEXTURE0);
    mBound = 0;
    mGl.BindTexture(GL_TEXTURE_2D, 0);

    mVertices.clear();
    mVertices.insert(mVertices.end(), scene.vertices.begin(), scene.vertices.end());
    size_t outFirst = mVertices.size();
    mVertices.insert(mVertices.end(), outgoing.vertices.begin(), outgoing.vertices.end());
    if (!mVertices.empty()) {
        mGl.BindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
        mGl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(Vertex)),
                       mVertices.data(), GL_STREAM_DRAW);
        mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
        for (GLuint a = 0; a < 4; ++a) {
            mGl.EnableVertexAttribArray(a);
        }
        setMapping(0);
        drawPlan(scene, 0);
        if (!outgoing.batches.empty()) {
            if (dynamic_cast<const TransitionSplitCols*>(mTransition)) {
                drawSplitColumns(outgoing, outFirst);
            } else {
                drawPlan(outgoing, outFirst);
            }
        }
    }
    if (mToTarget) {
        scaleToWindow();
        ++mCounting.drawCalls;
    }
    mGl.Enable(GL_BLEND);
    mBlending = true;
    mStats = mCounting;

    if (mSceneChanged) {
        mSceneChanged = false;
        if (!mInTransition) {
            mSwitchFrame = mTextures->frame();
        }
        mInTransition = mTransition != nullptr;
        if (!mInTransition) {
            mTextures->release(mSwitchFrame);
        }
        mTextures->hold(mInTransition);
    }
    mTextures->endFrame();
}

void GLRenderer::scaleToWindow() {
    mTarget->drawToWindow(mWindowWidth, mWindowHeight, mMapLoc, mIndexBuffer);
    mBound = mTarget->texture();
}

std::vector<std::uint8_t> GLRenderer::readPixels(int& width, int& height) const {
    width = mWindowWidth;
    height = mWindowHeight;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    mGl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    mGl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run bottom first.
    std::vector<std::uint8_t> flipped(rgba.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(&rgba[static_cast<size_t>(height - 1 - y) * row], row, &flipped[y * row]);
    }
    for (size_t i = 3; i < flipped.size(); i += 4) {
        flipped[i] = 255;
    }
    return flipped;
}

}  // namespace engine::gl
