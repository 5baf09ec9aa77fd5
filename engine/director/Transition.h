// SPDX-License-Identifier: MIT
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// Shows the outgoing and the incoming scene together for a while. The incoming scene enters
// when the transition starts, the outgoing one exits when it ends.
class TransitionScene : public Scene {
  public:
    using Scene::init;  // the plain set-up stays visible beside this one
    bool init(double duration, ScenePtr incoming);
    const char* className() const override { return "TransitionScene"; }
    // The name dumps give the effect.
    virtual const char* effectName() const = 0;

    Scene* getInScene() const { return mIn.get(); }
    Scene* getOutScene() const { return mOut.get(); }
    double getDuration() const { return mDuration; }
    double getElapsed() const { return mElapsed; }
    // 0 when it starts, 1 when it ends.
    float progress() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

  private:
    friend class Director;
    ScenePtr mIn;
    ScenePtr mOut;
    double mDuration = 0;
    double mElapsed = 0;
};

// The old picture is cut into vertical strips that slide away alternately up and down.
class TransitionSplitCols : public TransitionScene {
  public:
    static std::shared_ptr<TransitionSplitCols> create(double duration, ScenePtr incoming);
    const char* className() const override { return "TransitionSplitCols"; }
    const char* effectName() const override { return "split-columns"; }
    static constexpr int kColumns = 3;
};

}  // namespace engine
