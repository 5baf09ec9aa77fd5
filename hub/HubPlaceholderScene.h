#pragma once

#include "engine/scene/Scene.h"

// PLACEHOLDER: stands in for the hub (`StartScene`) until the hub is built. The battle's exit
// box and mission-failed box lead here; it shows nothing and reacts to nothing.
class HubPlaceholderScene : public engine::Scene {
  public:
    static engine::ScenePtr createScene();
    const char* className() const override { return "HubPlaceholderScene"; }
};
