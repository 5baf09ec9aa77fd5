#pragma once

#include "engine/scene/Scene.h"

// PLACEHOLDER: stands in for the title scene until the title menu is built. It shows nothing
// and reacts to nothing; it exists so that launching runs a real first scene.
class TitlePlaceholderScene : public engine::Scene {
  public:
    static engine::ScenePtr createScene();
    const char* className() const override { return "TitlePlaceholderScene"; }
};
