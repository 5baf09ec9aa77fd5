// SPDX-License-Identifier: MIT
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing but counts what it was given, so headless runs walk the same paths.
class NullRenderer : public Renderer {
  public:
    // Implements Renderer.
    void beginFrame(const GLView&) override { mImages = mTexts = 0; }
    void drawImage(const ImageQuad&) override { ++mImages; }
    void drawText(const TextQuad&) override { ++mTexts; }
    void endFrame() override {}

    int imagesLastFrame() const { return mImages; }
    int textsLastFrame() const { return mTexts; }

  private:
    int mImages = 0;
    int mTexts = 0;
};

}  // namespace engine
