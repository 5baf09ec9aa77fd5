// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/render/gl/FillReference.h"

namespace engine::gl {

class GLRenderer;

// What the benchmarks measure a frame against, drawn with the renderer's program and buffers:
// the last frame's vertices again in one draw call on one texture, blended over a clear
// (scaled to the window as the frame was); the window's clear alone; and one screen of the
// plainest textured fill. Lives within the renderer's life.
class ReferenceDraws {
  public:
    explicit ReferenceDraws(GLRenderer& renderer) : mR(renderer) {}

    void replayInOneDraw();
    void clearOnly();
    void fillOneScreen(bool nearest);

  private:
    void replayQuads(size_t quads);

    GLRenderer& mR;
    std::unique_ptr<FillReference> mFill;
};

}  // namespace engine::gl
