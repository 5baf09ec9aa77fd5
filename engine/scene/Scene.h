// SPDX-License-Identifier: MIT
#pragma once

#include "engine/input/KeyEvents.h"
#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. Its size is the visible size.
class Scene : public Node {
  public:
    static std::shared_ptr<Scene> create() { return makeNode<Scene>(); }
    bool init() override;
    const char* className() const override { return "Scene"; }
    // A key listener attached to the scene: it lives and dies with the scene.
    void addKeyListener(KeyListener listener);
    // Stores what the scene keeps of the player's progress when it leaves the stage. The
    // director also calls it when the application goes to the background, where the system
    // may kill the process without notice.
    virtual void saveProgress() {}
};

using ScenePtr = std::shared_ptr<Scene>;

// A full-screen group that can turn on its own keyboard delivery.
class Layer : public Node {
  public:
    static std::shared_ptr<Layer> create() { return makeNode<Layer>(); }
    bool init() override;
    const char* className() const override { return "Layer"; }
    // Delivers key presses and releases of the platform to onKeyPressed and onKeyReleased.
    void setKeyboardEnabled(bool enabled);
    virtual void onKeyPressed(int /*code*/) {}
    virtual void onKeyReleased(int /*code*/) {}

  private:
    bool mKeyboardEnabled = false;
};

}  // namespace engine
