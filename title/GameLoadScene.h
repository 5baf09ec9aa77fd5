// SPDX-License-Identifier: MIT
#pragma once

#include "engine/scene/Scene.h"

// The title: starts the music and holds the menu layer.
class GameLoadScene : public engine::Scene {
  public:
    static engine::ScenePtr createScene();
    static std::shared_ptr<GameLoadScene> create();
    bool init() override;
    const char* className() const override { return "GameLoadScene"; }
};
