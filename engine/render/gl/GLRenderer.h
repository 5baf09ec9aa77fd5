// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/FramePlan.h"
#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/ScaledTarget.h"
#include "engine/render/gl/SplitColumns.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {

// Counts of one frame, for --stats and the batching tests.
struct FrameStats {
    int drawCalls = 0;
    int nearestCalls = 0;  // of them sampled nearest
    int textureBinds = 0;
    int quads = 0;            // handed in by the scene graph
    int culled = 0;           // off screen, or under a picture that covers the whole frame
    double screens = 0;       // the area drawn, in frames: overdraw shows above 1
    bool scaledOnce = false;  // drawn at the design size and scaled to the window
};

// Draws the scene graph's quads with one code path for OpenGL ES 2.0 and desktop GL. A frame
// is collected first and drawn at endFrame: quads are kept in the order they arrive, and
// consecutive quads on the same texture (an atlas page) go out in one draw call. Only what
// shows is drawn (see FramePlan): off screen, under opaque pictures, see-through middles and
// full-frame washes cost no fill, opaque pictures are not blended, and the clear is left out
// when an opaque picture fills the frame; that is what matters on a GPU short of fill rate.
class GLRenderer : public Renderer {
  public:
    // gl must already be loaded for the current context; es selects the shading language.
    static std::unique_ptr<GLRenderer> create(const Functions& gl, bool es, std::string& error);
    ~GLRenderer() override;

    // Implements Renderer.
    void beginFrame(const GLView& view) override;
    void drawImage(const ImageQuad& quad) override;
    void drawText(const TextQuad& quad) override;
    void endFrame() override;
    void beginOutgoing(const TransitionScene& transition) override;
    void endOutgoing() override;
    // The screen left behind gives its textures up once the new one is drawn at rest: at
    // once after a plain switch, at the end of a transition.
    void sceneChanged() override { mSceneChanged = true; }

    const FrameStats& lastFrame() const { return mStats; }
    // Off: every quad is drawn as it came, blended, over a cleared frame (for comparisons).
    void setOnlyWhatShows(bool on) { mOnlyWhatShows = on; }
    // Off: every picture is sampled bilinear, even where nearest gives the same (comparisons).
    void setNearestWhereExact(bool on) { mNearestWhereExact = on; }
    // On: a frame larger than the design size is drawn at the design size into a texture,
    // then scaled to the window in one unblended quad (when the context can draw into a
    // texture). Text is then rasterised at the design size too. Off by default.
    void setScaleOnce(bool on) { mScaleOnce = on; }
    TextureCache& textures() { return *mTextures; }
    // The frame just drawn (before the buffers are swapped), RGBA rows top first.
    std::vector<std::uint8_t> readPixels(int& width, int& height) const;

  private:
    friend class ReferenceDraws;  // the benchmarks' reference draws use the same program
    // Unsigned short indices (all ES 2.0 guarantees) reach 65536 vertices per draw.
    static constexpr int kMaxQuadsPerDraw = 16384;

    struct List {
        std::vector<PlanQuad> quads;
        Plan plan;
        std::vector<Box> paintedOver;  // by the outgoing scene's strips, drawn after it
    };
    GLRenderer(const Functions& gl) : mGl(gl) {}
    bool init(bool es, std::string& error);
    // One texel per window pixel, texel edges on pixel edges.
    bool onWholePixels(const PlanQuad& q, const Region& region, Rect src) const;
    void setFilter(GLuint texture, bool nearest);
    bool addQuad(const Region& region, Rect src, Rect local, const Affine& toWorld, Color color,
                 bool opaque);
    void addImage(const ImageQuad& quad);
    // Decodes the held pictures that show; true when quads changed.
    bool resolvePending(const Box& frame);
    void setMapping(float shiftY);
    void drawPlan(const Plan& plan, size_t firstVertex);
    void drawSplitColumns(const Plan& plan, size_t firstVertex);
    // The outgoing scene's strips in this frame of a split-columns transition.
    std::vector<Strip> strips() const;
    // Plans both lists: the outgoing one first, since where its strips cover the frame the
    // scene beneath is not drawn.
    void planLists(const Box& frame);
    void planList(List& list, const Box& frame);
    void scaleToWindow();

    const Functions& mGl;
    std::unique_ptr<TextureCache> mTextures;
    GLuint mProgram = 0;
    GLint mMapLoc = -1;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
    GLuint mBound = 0;
    // Textures whose filter was last set to nearest (a texture starts bilinear). A name
    // reused after a texture went may be listed wrongly: that costs a bilinear draw of
    // exact quads, never other pixels.
    std::unordered_set<GLuint> mNearest;

    // The frame being collected.
    List mLists[2];  // the scene, and a transition's outgoing scene
    int mCurrent = 0;
    const TransitionScene* mTransition = nullptr;
    int mWindowWidth = 0, mWindowHeight = 0;
    int mFrameWidth = 0, mFrameHeight = 0;  // what is drawn into: the window or the target
    float mScale = 1;
    Vec2 mViewportOrigin;
    Rect mFrameInDesign;
    float mDrawnScreen = 1;  // the frame's area in design units
    bool mBlending = true;
    bool mOnlyWhatShows = true;
    bool mNearestWhereExact = true;
    bool mScaleOnce = false;
    bool mToTarget = false;  // this frame goes through mTarget
    std::unique_ptr<ScaledTarget> mTarget;
    // Quads of pictures not decoded yet, held as placeholders until the plan says whether
    // they show.
    struct Pending {
        int list;
        size_t index;
        ImageQuad quad;
    };
    std::vector<Pending> mPending;
    bool mSceneChanged = false;
    bool mInTransition = false;
    std::uint64_t mSwitchFrame = 0;  // the first frame of the scene or transition
    std::vector<Vertex> mVertices;
    FrameStats mCounting;
    FrameStats mStats;
};

}  // namespace engine::gl
