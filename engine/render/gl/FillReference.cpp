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
    }
    mGl.Viewport(0, 0, width, height);
    mGl.BindTexture(GL_TEXTURE_2D, mTexture);
    GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    mQuad.draw(mTexture, mapLoc, indices);
}

}  // namespace engine::gl
