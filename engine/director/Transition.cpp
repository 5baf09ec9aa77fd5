// SPDX-License-Identifier: MIT
#include "engine/director/Transition.h"

#include <algorithm>

namespace engine {

bool TransitionScene::init(double duration, ScenePtr incoming) {
    if (!Scene::init() || !incoming) {
        return false;
    }
    mDuration = duration;
    mIn = std::move(incoming);
    return true;
}

float TransitionScene::progress() const {
    if (mDuration <= 0) {
        return 1;
    }
    return static_cast<float>(std::clamp(mElapsed / mDuration, 0.0, 1.0));
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (mIn && !mIn->isRunning()) {
        mIn->onEnter();
    }
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (mOut && mOut->isRunning()) {
        mOut->onExit();
    }
    if (mIn && mIn->isRunning()) {
        mIn->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (mOut) {
        mOut->cleanup();
    }
    if (mIn) {
        mIn->cleanup();
    }
}

std::shared_ptr<TransitionSplitCols> TransitionSplitCols::create(double duration,
                                                                 ScenePtr incoming) {
    auto t = std::make_shared<TransitionSplitCols>();
    if (!t->init(duration, std::move(incoming))) {
        return nullptr;
    }
    return t;
}

}  // namespace engine
