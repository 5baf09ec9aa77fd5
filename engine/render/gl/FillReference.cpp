// SPDX-License-Identifier: MIT
#include "engine/render/gl/FillReference.h"

#include <cstdint>
#include <vector>

#include "engine/render/gl/FramePlan.h"

namespace engine::gl {

FillReference::~FillReference() {
    if (mTexture) {
        mGl.DeleteTextures(1, &mTexture);
    }
    if (mQuad) {
        mGl.DeleteBuffers(1, &mQuad);
    }
}

void FillReference::draw(int width, int height, bool nearest, GLint mapLoc, GLuint indices) {
    if (width != mWidth || height != mHeight) {
        if (mTexture) {
            mGl.DeleteTextures(1, &mTexture);
        }
        // Texels that differ, so that no sampler can take a shortcut over a flat picture.
        std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < rgba.size(); ++i) {
            rgba[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
        }
        mTexture = createTexture(mGl, width, height, rgba.data());
        mWidth = width, mHeight = height;
        if (!mQuad) {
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
    }
    mGl.Viewport(0, 0, width, height);
    mGl.Disable(GL_SCISSOR_TEST);
    mGl.Disable(GL_BLEND);
    mGl.Uniform4f(mapLoc, 1, 1, 0, 0);
    mGl.BindTexture(GL_TEXTURE_2D, mTexture);
    GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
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
