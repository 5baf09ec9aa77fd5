// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/input/KeyEvents.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/sched/Scheduler.h"
#include "engine/view/GLView.h"

namespace engine {

class Renderer;
class TransitionScene;

// Runs the frame loop: one frame of fixed step dt does, in this order, deliver queued keys ->
// step actions -> per-frame updates -> due timers -> apply a pending scene switch -> render.
class Director {
  public:
    static Director& instance();
    // False while the director is being torn down (nodes then skip their deregistration).
    static bool exists();
    // Drops every scene and starts afresh (tests and hosts that run the game twice).
    static void reset();

    Scheduler& scheduler() { return mScheduler; }
    EventDispatcher& events() { return mEvents; }

    // --- view ---
    GLView* getOpenGLView() const { return mView.get(); }
    void setOpenGLView(std::unique_ptr<GLView> view) { mView = std::move(view); }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float f) { mContentScale = f; }
    float getContentScaleFactor() const { return mContentScale; }
    void setAnimationInterval(double seconds) { mInterval = seconds; }
    double getAnimationInterval() const { return mInterval; }
    // The fixed simulation step.
    float frameDelta() const { return static_cast<float>(mInterval); }

    // --- scenes ---
    void runWithScene(ScenePtr scene);
    // Takes effect at the end of the current frame (or the next one, between frames).
    void replaceScene(ScenePtr scene);
    // The scene the player sees: the incoming one during a transition.
    Scene* getRunningScene() const;
    TransitionScene* getTransition() const;
    // Ends the application at the end of the frame: the running scene leaves the stage.
    void end() { mEndRequested = true; }
    // Ends it at once, between frames (a host that stops).
    void endNow();
    bool hasEnded() const { return mEnded; }

    // --- frame loop ---
    // Every scene on the stage saves what it saves on leaving it, then the loop stops: no
    // time passes for the game until enterForeground.
    void enterBackground();
    void enterForeground() { startAnimation(); }
    void stopAnimation() { mAnimating = false; }
    void startAnimation() { mAnimating = true; }
    bool isAnimating() const { return mAnimating; }
    void queueKey(int code, bool pressed);
    // Runs one frame if the loop is running and the game has not ended.
    void mainLoop();
    std::uint64_t frameCount() const { return mFrame; }
    // Game time: frame n runs at time n * dt.
    double gameTime() const { return static_cast<double>(mFrame) * frameDelta(); }
    void setRenderer(Renderer* renderer) { mRenderer = renderer; }
    // Draws the running scene (or both scenes of a transition) with the renderer, if any.
    void render();

    ~Director();

  private:
    Director();
    void applySceneSwitch();
    void finishTransition();
    void shutDown();

    Scheduler mScheduler;
    EventDispatcher mEvents;
    std::unique_ptr<GLView> mView;
    Renderer* mRenderer = nullptr;
    double mInterval = 1.0 / 60;
    float mContentScale = 1;
    ScenePtr mRunning;
    ScenePtr mPending;
    std::weak_ptr<Scene> mDrawn;  // the scene the renderer drew last
    std::deque<std::pair<int, bool>> mKeys;
    std::uint64_t mFrame = 0;
    bool mAnimating = true;
    bool mEndRequested = false;
    bool mEnded = false;
};

inline Director& director() {
    return Director::instance();
}

}  // namespace engine
