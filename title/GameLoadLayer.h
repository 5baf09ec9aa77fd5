// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"

// The cover in front of a new battle: the animated pre-battle picture, for 5.5 s.
class GameLoadLayer : public engine::Layer {
  public:
    static constexpr float kSeconds = 5.5f;

    static std::shared_ptr<GameLoadLayer> create();
    bool init() override;
    const char* className() const override { return "GameLoadLayer"; }

    // Hands the end of the cover to the scene it covers.
    void loadFinish();
    // Names the cover's pictures, so that a renderer can decode them while the screen that
    // leads to a battle still shows: the battle's first frames show little else.
    static void nameAhead();

  private:
    engine::Size mVisibleSize;
    engine::Vec2 mOrigin;
};
