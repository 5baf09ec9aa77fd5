// SPDX-License-Identifier: MIT
#include "engine/render/gl/WindowQuad.h"

#include <cstddef>

#include "engine/render/gl/FramePlan.h"

namespace engine::gl {

void pointAttributes(const Functions& gl, std::uintptr_t offset) {
    const GLsizei stride = sizeof(Vertex);
    auto at = [offset](std::uintptr_t field) { return reinterpret_cast<void*>(offset + field); };
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, r)));
    gl.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, ar)));
}

WindowQuad::~WindowQuad() {
    if (mBuffer) {
        mGl.DeleteBuffers(1, &mBuffer);
    }
}

void WindowQuad::draw(GLuint texture, GLint mapLoc, GLuint indices) {
    if (!mBuffer) {
        const Vertex quad[4] = {
            {-1, -1, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0},
            {1, -1, 1, 0, 255, 255, 255, 255, 0, 0, 0, 0},
            {-1, 1, 0, 1, 255, 255, 255, 255, 0, 0, 0, 0},
            {1, 1, 1, 1, 255, 255, 255, 255, 0, 0, 0, 0},
        };
        mGl.GenBuffers(1, &mBuffer);
        mGl.BindBuffer(GL_ARRAY_BUFFER, mBuffer);
        mGl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    }
    mGl.Disable(GL_SCISSOR_TEST);
    mGl.Disable(GL_BLEND);
    mGl.Uniform4f(mapLoc, 1, 1, 0, 0);
    mGl.BindTexture(GL_TEXTURE_2D, texture);
    mGl.BindBuffer(GL_ARRAY_BUFFER, mBuffer);
    pointAttributes(mGl);
    for (GLuint a = 0; a < 4; ++a) {
        mGl.EnableVertexAttribArray(a);
    }
    mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    mGl.DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine::gl
