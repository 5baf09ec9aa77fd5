// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"

// The cover in front of a new hub: one still picture, for 2 s.
class LoadLayer : public engine::Layer {
  public:
    static constexpr float kSeconds = 2.0f;

    static std::shared_ptr<LoadLayer> create();
    bool init() override;
    const char* className() const override { return "LoadLayer"; }

    // Hands the end of the cover to the scene it covers.
    void loadFinish();
    // Names the cover's picture, so that a renderer can decode it while the screen that
    // leads to a hub still shows: the hub's first frames show nothing else.
    static void nameAhead();

  private:
    engine::Size mVisibleSize;
    engine::Vec2 mOrigin;
};
