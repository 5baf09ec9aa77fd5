#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {

class TextRasteriser;

// Counts of one frame, for --stats and the batching tests.
struct FrameStats {
    int drawCalls = 0;
    int textureBinds = 0;
    int quads = 0;   // handed in by the scene graph
    int culled = 0;  // off screen, or under a picture that covers the whole frame
};

// Draws the scene graph's quads with one code path for OpenGL ES 2.0 and desktop GL. A frame
// is collected first and drawn at endFrame: quads are kept in the order they arrive, and
// consecutive quads on the same texture (an atlas page) go out in one draw call. What lies
// under an opaque picture that covers the whole frame, and what lies off screen, is not
// drawn at all, which matters on software GL.
class GLRenderer : public Renderer {
  public:
    // gl must already be loaded for the current context; es selects the shading language.
    static std::unique_ptr<GLRenderer> create(const Functions& gl, bool es, std::string& error);
    ~GLRenderer() override;

    void setTextRasteriser(TextRasteriser* rasteriser) { mText = rasteriser; }

    // Implements Renderer.
    void beginFrame(const GLView& view) override;
    void drawImage(const ImageQuad& quad) override;
    void drawText(const TextQuad& quad) override;
    void endFrame() override;
    void beginOutgoing(const TransitionScene& transition) override;
    void endOutgoing() override;

    const FrameStats& lastFrame() const { return mStats; }
    TextureCache& textures() { return *mTextures; }
    // The frame just drawn (before the buffers are swapped), RGBA rows top first.
    std::vector<std::uint8_t> readPixels(int& width, int& height) const;

  private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    struct Quad {
        GLuint texture;
        bool coversFrame;
    };
    struct List {
        std::vector<Vertex> vertices;
        std::vector<Quad> quads;
    };

    GLRenderer(const Functions& gl) : mGl(gl) {}
    bool init(bool es, std::string& error);
    void addQuad(const Region& region, Rect src, Rect local, const Affine& toWorld, Color color,
                 bool opaque);
    void setMapping(float shiftY);
    void drawList(const List& list, size_t firstVertex);
    void drawSplitColumns(const List& list, size_t firstVertex);

    const Functions& mGl;
    std::unique_ptr<TextureCache> mTextures;
    TextRasteriser* mText = nullptr;
    GLuint mProgram = 0;
    GLint mMapLoc = -1;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
    GLuint mBound = 0;

    // The frame being collected.
    List mLists[2];  // the scene, and a transition's outgoing scene
    int mCurrent = 0;
    const TransitionScene* mTransition = nullptr;
    int mFrameWidth = 0, mFrameHeight = 0;
    float mScale = 1;
    Vec2 mViewportOrigin;
    Rect mFrameInDesign;
    FrameStats mCounting;
    FrameStats mStats;
};

}  // namespace engine::gl
