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
    if (!takesKeys() || !mClickState) {
        return;  // dropped, not queued
    }
    mClickState = false;
    keys::dispatch(*this, *handler);
}

void StartScene::setClickState(float) {
    mClickState = true;
}

void StartScene::setLayerMoving(float) {
    // The settle after a slide: an arrived panel takes the keys, a gone one gives them back.
    if (mState.mode == Mode::PanelSettling) {
        mState.mode = Mode::PanelOpen;
    } else if (mState.mode == Mode::PanelSliding) {
        mState = {Mode::Cases};
    }
}

bool StartScene::takesKeys() const {
    switch (mState.mode) {
        case Mode::Cases:
        case Mode::ExitBox:
        case Mode::PanelOpen:
            return true;
        case Mode::Loading:
        case Mode::PanelSliding:
        case Mode::PanelSettling:
        case Mode::Leaving:
            return false;
    }
    return false;
}

namespace {
void rearm(StartScene& s) {
    s.scheduleOnce([&s](float dt) { s.setClickState(dt); }, kClickLatchSeconds, "setClickState");
}
}  // namespace

void StartScene::clickUp() {
    if (!forwardToPanel(keys::Handler::Up) && mState.mode == Mode::Cases) {
        casePosition(0);
    }
    rearm(*this);
}

void StartScene::clickDown() {
    if (!forwardToPanel(keys::Handler::Down) && mState.mode == Mode::Cases) {
        casePosition(1);
    }
    rearm(*this);
}

void StartScene::clickLeft() {
    if (!forwardToPanel(keys::Handler::Left)) {
        if (mState.mode == Mode::ExitBox) {
            moveExitCursor();
        } else {
            casePosition(2);
        }
    }
    rearm(*this);
}

void StartScene::clickRight() {
    if (!forwardToPanel(keys::Handler::Right)) {
        if (mState.mode == Mode::ExitBox) {
            moveExitCursor();
        } else {
            casePosition(3);
        }
    }
    rearm(*this);
}

void StartScene::clickEnter() {
    if (!forwardToPanel(keys::Handler::Enter)) {
        if (mState.mode == Mode::ExitBox) {
            answerExitBox();
        } else {
            showLayer(0);
        }
    }
    rearm(*this);
}

void StartScene::clickBack() {
    if (mState.mode == Mode::PanelOpen) {
        closeOpenPanel();
    } else if (mState.mode == Mode::ExitBox) {
        hideExitBox();
    } else if (mHeroState[0] && mHeroState[1] && mHeroState[2] && mHeroState[3] && mHeroState[4]) {
        // Nothing left to offer in the box: hero 5 is not looked at.
        leaveForTitle();
    } else {
        showExitBox();
    }
    rearm(*this);
}
