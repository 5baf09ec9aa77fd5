// SPDX-License-Identifier: MIT
#include "engine/director/Director.h"

#include "engine/director/Transition.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::unique_ptr<Director>& slot() {
    static std::unique_ptr<Director> d;
    return d;
}
bool alive = false;
}  // namespace

Director::Director() {
    alive = true;
}

Director::~Director() {
    shutDown();
    alive = false;
}

Director& Director::instance() {
    auto& d = slot();
    if (!d) {
        d.reset(new Director());
    }
    return *d;
}

bool Director::exists() {
    return alive && slot() != nullptr;
}

void Director::reset() {
    if (slot()) {
        slot()->shutDown();
    }
    slot().reset();
}

void Director::shutDown() {
    // Scenes go first, while the scheduler they deregister from still exists.
    mPending.reset();
    if (mRunning) {
        ScenePtr old = std::move(mRunning);
        if (old->isRunning()) {
            old->onExit();
        }
        old->cleanup();
    }
}

Size Director::getVisibleSize() const {
    return mView ? mView->getVisibleSize() : Size{1280, 720};
}

Vec2 Director::getVisibleOrigin() const {
    return mView ? mView->getVisibleOrigin() : Vec2{};
}

void Director::runWithScene(ScenePtr scene) {
    if (!scene || mRunning) {
        replaceScene(std::move(scene));
        return;
    }
    mRunning = std::move(scene);
    mRunning->onEnter();
}

void Director::replaceScene(ScenePtr scene) {
    if (scene) {
        mPending = std::move(scene);
    }
}

Scene* Director::getRunningScene() const {
    if (auto* t = getTransition()) {
        return t->getInScene();
    }
    return mRunning.get();
}

TransitionScene* Director::getTransition() const {
    return dynamic_cast<TransitionScene*>(mRunning.get());
}

void Director::queueKey(int code, bool pressed) {
    mKeys.emplace_back(code, pressed);
}

void Director::mainLoop() {
    if (!mAnimating || mEnded) {
        return;
    }
    ++mFrame;
    mScheduler.beginFrame();
    float dt = frameDelta();

    // No key reaches either scene while a transition runs.
    bool inTransition = getTransition() != nullptr;
    while (!mKeys.empty()) {
        auto [code, pressed] = mKeys.front();
        mKeys.pop_front();
        if (!inTransition) {
            mEvents.dispatch(code, pressed);
        }
    }
    mScheduler.stepActions(dt);
    mScheduler.stepUpdates(dt);
    mScheduler.stepTimers(dt);
    applySceneSwitch();
    render();
}

void Director::applySceneSwitch() {
    if (auto* t = getTransition()) {
        t->mElapsed += frameDelta();  // it started in an earlier frame's switch
        if (t->mElapsed >= t->mDuration - 1e-6) {
            finishTransition();
        }
    }
    if (mEndRequested) {
        endNow();
        return;
    }
    if (!mPending) {
        return;
    }
    ScenePtr next = std::move(mPending);
    ScenePtr old = std::move(mRunning);
    if (auto* t = dynamic_cast<TransitionScene*>(next.get())) {
        // The incoming scene enters now; the outgoing one stays on stage until the end.
        if (old && dynamic_cast<TransitionScene*>(old.get())) {
            // A transition asked during a transition: finish the first one at once.
            mRunning = std::move(old);
            finishTransition();
            old = std::move(mRunning);
        }
        t->mOut = std::move(old);
        t->mElapsed = 0;
        mRunning = std::move(next);
        mRunning->onEnter();
        return;
    }
    if (old && old->isRunning()) {
        old->onExit();
    }
    mRunning = std::move(next);
    mRunning->onEnter();
    if (old) {
        old->cleanup();
    }
}

void Director::enterBackground() {
    if (auto* t = getTransition()) {
        for (Scene* s : {t->getOutScene(), t->getInScene()}) {
            if (s) {
                s->saveProgress();
            }
        }
    } else if (mRunning) {
        mRunning->saveProgress();
    }
    stopAnimation();
}

void Director::endNow() {
    mEndRequested = false;
    mPending.reset();
    shutDown();
    mEnded = true;
}

void Director::finishTransition() {
    auto* t = getTransition();
    if (!t) {
        return;
    }
    ScenePtr keep = mRunning;  // the transition, alive until the end of this call
    ScenePtr out = std::move(t->mOut);
    ScenePtr in = std::move(t->mIn);
    if (out) {
        if (out->isRunning()) {
            out->onExit();
        }
        out->cleanup();
    }
    // The transition itself leaves without taking the incoming scene off the stage.
    t->Scene::onExit();
    t->Scene::cleanup();
    mRunning = std::move(in);
}

void Director::render() {
    if (!mRenderer || !mView || !mRunning) {
        return;
    }
    if (mDrawn.owner_before(mRunning) || mRunning.owner_before(mDrawn)) {
        mDrawn = mRunning;
        mRenderer->sceneChanged();
    }
    mRenderer->beginFrame(*mView);
    Affine identity;
    if (auto* t = getTransition()) {
        // Backends that draw the effect look at the transition; others see both scenes.
        if (t->getInScene()) {
            t->getInScene()->visit(*mRenderer, identity, 1);
        }
        if (t->getOutScene()) {
            mRenderer->beginOutgoing(*t);
            t->getOutScene()->visit(*mRenderer, identity, 1);
            mRenderer->endOutgoing();
        }
    } else {
        mRunning->visit(*mRenderer, identity, 1);
    }
    mRenderer->endFrame();
}

}  // namespace engine
