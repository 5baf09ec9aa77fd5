// SPDX-License-Identifier: MIT
#include "common/Screens.h"
#include "engine/nodes/Sprite.h"
#include "hub/StartScene.h"

// The panels slide in over the dim layer and out again. Case 0 starts the battle; cases 1, 2
// and 3 open the main-weapon, hero and skin panels.

using panels::PanelId;

namespace {
constexpr double kBattleTransitionSeconds = 1.0;
constexpr float kSettleAfterShowSeconds = 0.5f;
constexpr float kSettleAfterHideSeconds = 0.25f;

constexpr PanelId kPanelIds[] = {PanelId::MainWeapon, PanelId::Hero, PanelId::Skin};

// The panels of cases 1, 2 and 3.
constexpr PanelId kCasePanels[] = {PanelId::MainWeapon, PanelId::Hero, PanelId::Skin};

// By panel id: the flag that says it is open, and whether sliding it in also sends the other
// panels to their closed places.
constexpr bool StartScene::*kOpenFlags[panels::kPanelCount] = {
    &StartScene::mWeaponPanelOpen,
    &StartScene::mHeroPanelOpen,
    &StartScene::mSkinPanelOpen,
};
constexpr bool kParksOthers[panels::kPanelCount] = {false, true, true};
}  // namespace

int StartScene::openPanelCount() const {
    int open = 0;
    for (PanelId id : kPanelIds) {
        open += this->*kOpenFlags[panels::index(id)];
    }
    return open;
}

void StartScene::slidePanelIn(PanelId panel) {
    mSlots.slideIn(panel, [this, panel] { showLayerFinish(panel); });
    if (!kParksOthers[panels::index(panel)]) {
        return;
    }
    for (PanelId other : kPanelIds) {
        if (other != panel) {
            mSlots.slideOut(other);
        }
    }
}

void StartScene::showLayer(int fromExitBox) {
    if (fromExitBox != 0) {
        slidePanelIn(PanelId::Hero);
        mOverlay->setVisible(true);
        hideExitBox();
        return;
    }
    if (mCaseIndex == 0) {
        startBattle();
        return;
    }
    if (mCaseIndex < 0 || mCaseIndex >= kCaseCount) {
        return;
    }
    slidePanelIn(kCasePanels[mCaseIndex - 1]);
    mOverlay->setVisible(true);
}

void StartScene::showLayerFinish(PanelId panel) {
    this->*kOpenFlags[panels::index(panel)] = true;
    mSlots.get(panel)->reload();
    scheduleOnce([this](float dt) { setLayerMoving(dt); }, kSettleAfterShowSeconds,
                 "setLayerMoving");
}

void StartScene::hideLayerFinish(PanelId panel) {
    this->*kOpenFlags[panels::index(panel)] = false;
    scheduleOnce([this](float dt) { setLayerMoving(dt); }, kSettleAfterHideSeconds,
                 "setLayerMoving");
}

void StartScene::closeOpenPanel() {
    for (PanelId id : kPanelIds) {
        if (!(this->*kOpenFlags[panels::index(id)])) {
            continue;
        }
        if (!mSlots.back(id, [this, id] { hideLayerFinish(id); })) {
            return;
        }
        mLayerMoving = true;
        this->*kOpenFlags[panels::index(id)] = false;
        break;
    }
    mOverlay->setVisible(false);
}

bool StartScene::forwardToPanel(keys::Handler handler) {
    const int open = openPanelCount();
    if (open == 0) {
        return false;
    }
    if (open == 1) {
        for (PanelId id : kPanelIds) {
            if (this->*kOpenFlags[panels::index(id)]) {
                mSlots.forward(id, handler);
            }
        }
    }
    return true;
}

void StartScene::startBattle() {
    // mLayerMoving stays set: no key reaches the hub until the battle has taken over.
    screens::switchThroughSplitColumns(screens::Screen::Battle, kBattleTransitionSeconds);
}

void StartScene::leaveForTitle() {
    screens::switchTo(screens::Screen::Title);
}
