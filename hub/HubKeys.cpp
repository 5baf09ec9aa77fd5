// SPDX-License-Identifier: MIT
#include "common/KeyRouting.h"
#include "hub/StartScene.h"

// Who owns a key, first match wins: an open panel, the exit box, and only then the hub's
// own navigation. Every handler ends by re-arming the latch a quarter second later, even when
// it did nothing, so the hub never stops accepting keys.

namespace {
constexpr float kClickLatchSeconds = 0.25f;
}  // namespace

void StartScene::onKeyReleased(int code) {
    auto handler = keys::handlerFor(keys::Receiver::Hub, code);
    if (!handler) {
        return;
    }
    if (mLoading || mLayerMoving || !mClickState) {
        return;  // dropped, not queued
    }
    mClickState = false;
    keys::dispatch(*this, *handler);
}

void StartScene::setClickState(float) {
    mClickState = true;
}

void StartScene::setLayerMoving(float) {
    // Only ever scheduled while a slide holds the flag, so this clears it.
    mLayerMoving = !mLayerMoving;
}

namespace {
void rearm(StartScene& s) {
    s.scheduleOnce([&s](float dt) { s.setClickState(dt); }, kClickLatchSeconds, "setClickState");
}
}  // namespace

void StartScene::clickUp() {
    if (!forwardToPanel(keys::Handler::Up) && !mExitBoxShown) {
        casePosition(0);
    }
    rearm(*this);
}

void StartScene::clickDown() {
    if (!forwardToPanel(keys::Handler::Down) && !mExitBoxShown) {
        casePosition(1);
    }
    rearm(*this);
}

void StartScene::clickLeft() {
    if (!forwardToPanel(keys::Handler::Left)) {
        if (mExitBoxShown) {
            moveExitCursor();
        } else {
            casePosition(2);
        }
    }
    rearm(*this);
}

void StartScene::clickRight() {
    if (!forwardToPanel(keys::Handler::Right)) {
        if (mExitBoxShown) {
            moveExitCursor();
        } else {
            casePosition(3);
        }
    }
    rearm(*this);
}

void StartScene::clickEnter() {
    if (!forwardToPanel(keys::Handler::Enter)) {
        if (mExitBoxShown) {
            answerExitBox();
        } else {
            mLayerMoving = true;
            showLayer(0);
        }
    }
    rearm(*this);
}

void StartScene::clickBack() {
    const int open = openPanelCount();
    if (open == 1) {
        closeOpenPanel();
    } else if (open > 1) {
        // Only one panel can be open; with more flags set nobody owns Back.
    } else if (mExitBoxShown) {
        hideExitBox();
    } else if (mHeroState[0] && mHeroState[1] && mHeroState[2] && mHeroState[3] && mHeroState[4]) {
        // Nothing left to offer in the box: hero 5 is not looked at.
        leaveForTitle();
    } else {
        showExitBox();
    }
    rearm(*this);
}
