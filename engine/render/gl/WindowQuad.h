// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/render/gl/GLFunctions.h"

namespace engine::gl {

// Points the four attributes of the renderer's program at Vertex records in the bound array
// buffer, the first `offset` bytes in.
void pointAttributes(const Functions& gl, std::uintptr_t offset = 0);

// One textured quad over the whole target in clip space, the texture's bottom row at the
// bottom: the scaled frame shown in the window, and the benchmarks' fill reference.
class WindowQuad {
  public:
    explicit WindowQuad(const Functions& gl) : mGl(gl) {}
    ~WindowQuad();
    WindowQuad(const WindowQuad&) = delete;
    WindowQuad& operator=(const WindowQuad&) = delete;

    // With the renderer's program in use (clip = position * uMap.xy + uMap.zw) and its quad
    // indices. Leaves blending and the scissor off and the texture bound.
    void draw(GLuint texture, GLint mapLoc, GLuint indices);

  private:
    const Functions& mGl;
    GLuint mBuffer = 0;
};

}  // namespace engine::gl
