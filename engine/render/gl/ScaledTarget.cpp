// SPDX-License-Identifier: MIT
#include "engine/render/gl/ScaledTarget.h"

#include <cstdlib>
#include <cstring>

#include "engine/render/gl/FramePlan.h"

namespace engine::gl {
namespace {

bool desktopHasFramebuffers(const Functions& gl) {
    const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    if (version && std::atoi(version) >= 3) {
        return true;
    }
    const char* extensions = reinterpret_cast<const char*>(gl.GetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_framebuffer_object");
}

}  // namespace

ScaledTarget::ScaledTarget(const Functions& gl, bool es) : mGl(gl) {
    mSupported = gl.hasFramebuffers() && (es || desktopHasFramebuffers(gl));
    if (!mSupported) {
        return;
    }
    // The whole window in clip space, the texture's bottom row at the bottom.
    const Vertex quad[4] = {
        {-1, -1, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0},
        {1, -1, 1, 0, 255, 255, 255, 255, 0, 0, 0, 0},
        {-1, 1, 0, 1, 255, 255, 255, 255, 0, 0, 0, 0},
        {1, 1, 1, 1, 255, 255, 255, 255, 0, 0, 0, 0},
    };
    mGl.GenBuffers(1, &mQuad);
    mGl.BindBuffer(GL_ARRAY_BUFFER, mQuad);
    mGl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
}

ScaledTarget::~ScaledTarget() {
    release();
    if (mQuad) {
        mGl.DeleteBuffers(1, &mQuad);
    }
}

void ScaledTarget::release() {
    if (mFramebuffer) {
        mGl.DeleteFramebuffers(1, &mFramebuffer);
        mFramebuffer = 0;
    }
    if (mTexture) {
        mGl.DeleteTextures(1, &mTexture);
        mTexture = 0;
    }
}

bool ScaledTarget::prepare(int width, int height) {
    if (!mSupported) {
        return false;
    }
    if (width != mWidth || height != mHeight) {
        release();
        mWidth = width, mHeight = height;
        mBroken = false;
        mTexture = createTexture(mGl, width, height, nullptr);
        mGl.GenFramebuffers(1, &mFramebuffer);
        mGl.BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        mGl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
        // Which formats a texture can be drawn into is up to an ES 2.0 implementation.
        if (mGl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            release();
            mBroken = true;
        }
        mGl.BindTexture(GL_TEXTURE_2D, 0);
        unbind();
    }
    return !mBroken;
}

void ScaledTarget::bind() {
    mGl.BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
}

void ScaledTarget::unbind() {
    if (mSupported) {
        mGl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void ScaledTarget::drawToWindow(int windowWidth, int windowHeight, GLint mapLoc, GLuint indices) {
    unbind();
    mGl.Viewport(0, 0, windowWidth, windowHeight);
    mGl.Disable(GL_SCISSOR_TEST);
    mGl.Disable(GL_BLEND);
    mGl.Uniform4f(mapLoc, 1, 1, 0, 0);
    mGl.BindTexture(GL_TEXTURE_2D, mTexture);
    mGl.BindBuffer(GL_ARRAY_BUFFER, mQuad);
    GLsizei stride = sizeof(Vertex);
    mGl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    mGl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
    mGl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
    mGl.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(20));
    for (GLuint a = 0; a < 4; ++a) {
        mGl.EnableVertexAttribArray(a);
    }
    mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    mGl.DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine::gl
