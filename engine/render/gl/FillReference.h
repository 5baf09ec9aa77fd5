// SPDX-License-Identifier: MIT
#pragma once

#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/WindowQuad.h"

namespace engine::gl {

// The benchmarks' floor: one screen of the plainest textured fill, a window-sized texture
// drawn once over the window, one texel per pixel, unblended. What a frame costs above it
// is what its overdraw, blending and filtering cost.
class FillReference {
  public:
    explicit FillReference(const Functions& gl) : mGl(gl) {}
    ~FillReference();
    FillReference(const FillReference&) = delete;
    FillReference& operator=(const FillReference&) = delete;

    // With the renderer's program in use (clip = position * uMap.xy + uMap.zw) and its quad
    // indices. Leaves blending off and the texture bound.
    void draw(int width, int height, bool nearest, GLint mapLoc, GLuint indices);
    GLuint texture() const { return mTexture; }

  private:
    const Functions& mGl;
    GLuint mTexture = 0;
    WindowQuad mQuad{mGl};
    int mWidth = 0, mHeight = 0;
};

}  // namespace engine::gl
