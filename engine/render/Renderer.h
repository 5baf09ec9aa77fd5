// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

class GLView;
class Scene;
class TransitionScene;

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// One textured quad: the src rectangle of a picture (pixels, top-left origin) drawn over the
// local rectangle (0, 0)..(src width, src height), mapped by toWorld into design space.
struct ImageQuad {
    // The picture's resolved path; null with a magenta tint is a solid box (a missing picture).
    const std::string* file = nullptr;
    Rect src;
    Affine toWorld;
    float opacity = 1;
    Color tint;
};

// Text in a system font, drawn with its anchor at local (0, 0).
struct TextQuad {
    const std::string* text = nullptr;
    const std::string* font = nullptr;
    float size = 0;
    Color color;
    Vec2 anchor;
    Affine toWorld;
    float opacity = 1;
};

// Backends draw what the scene graph hands them. The null backend draws nothing.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const GLView& view) = 0;
    virtual void drawImage(const ImageQuad& quad) = 0;
    virtual void drawText(const TextQuad& quad) = 0;
    virtual void endFrame() = 0;
    // While a transition runs, its outgoing scene is drawn between these two calls, after
    // the incoming one. A backend that draws the effect keeps those quads apart; the others
    // draw them as they come.
    virtual void beginOutgoing(const TransitionScene& /*transition*/) {}
    virtual void endOutgoing() {}
    // Before beginFrame, when the scene about to be drawn is not the one drawn last (a
    // transition counts as a scene of its own).
    virtual void sceneChanged() {}
};

}  // namespace engine
