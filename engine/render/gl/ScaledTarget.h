// SPDX-License-Identifier: MIT
#pragma once

#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/WindowQuad.h"

namespace engine::gl {

// A texture the frame is drawn into at the design size, then drawn once over the whole
// window, magnified with linear filtering. Above the design size that trades the scene's
// fill at window size for its fill at design size plus one unblended screen.
class ScaledTarget {
  public:
    // es: an ES 2.0 context, where drawing into a texture is core; a desktop one needs
    // GL 3.0 or ARB_framebuffer_object.
    ScaledTarget(const Functions& gl, bool es);
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    // Makes the texture width x height (kept while the size stays); false when the context
    // cannot draw into it. Leaves the window's framebuffer bound.
    bool prepare(int width, int height);
    // Draws go into the texture from here (after a prepare that succeeded).
    void bind();
    // Binds the window's framebuffer and covers the window with the texture, unblended, with
    // the renderer's program (already in use; clip = position * uMap.xy + uMap.zw) and its
    // quad indices (0, 1, 2, 2, 1, 3 first). Leaves blending off and the texture bound.
    void drawToWindow(int windowWidth, int windowHeight, GLint mapLoc, GLuint indices);
    void unbind();
    GLuint texture() const { return mTexture; }

  private:
    void release();

    const Functions& mGl;
    bool mSupported = false;
    bool mBroken = false;  // the context refused a texture of this size
    GLuint mFramebuffer = 0;
    GLuint mTexture = 0;
    WindowQuad mQuad{mGl};
    int mWidth = 0, mHeight = 0;
};

}  // namespace engine::gl
