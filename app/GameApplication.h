// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"

// The game's application object: configures the view, the resource search paths and the
// frame rate when launching ends, then runs the first scene.
class GameApplication : public engine::Application {
  public:
    using SceneFactory = std::function<engine::ScenePtr()>;

    GameApplication() = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Hosts that start on another screen (the command line's --scene) set its factory here;
    // without one the title runs first.
    void setFirstScene(SceneFactory factory) { mFirstScene = std::move(factory); }

  private:
    SceneFactory mFirstScene;
};

namespace app {

// The resource folders searched after the root, in order.
inline constexpr const char* kSearchPaths[] = {
    "startscene",    "gamescene",    "B",
    "ralen",         "kivo",         "dostra",
    "maruk",         "pelna",        "travo",
    "ralen/texiao",  "kivo/texiao",  "dostra/texiao",
    "maruk/texiao",  "pelna/texiao", "travo/texiao",
    "gameloadlayer",
};

inline constexpr engine::Size kDesignResolution{1280, 720};
inline constexpr engine::Size kSmallResolution{1280, 720};
inline constexpr engine::Size kMediumResolution{1280, 720};
inline constexpr engine::Size kLargeResolution{1280, 720};
inline constexpr float kFrameInterval = 1.0f / 60;  // 0.016666668

// The content-scale factor for a screen of this frame size (in pixels).
float contentScaleFor(engine::Size frame);

// The library's start hook: logs under "main" and creates the single application object.
std::unique_ptr<GameApplication> startHook();

}  // namespace app
