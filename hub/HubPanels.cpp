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

// By panel id: whether sliding it in also sends the other panels to their closed places.
constexpr bool kParksOthers[panels::kPanelCount] = {false, true, true};
}  // namespace

bool StartScene::isPanelOpen(PanelId panel) const {
    return (mState.mode == Mode::PanelSettling || mState.mode == Mode::PanelOpen) &&
           mState.panel == panel;
}

void StartScene::slidePanelIn(PanelId panel) {
    mState = {Mode::PanelSliding};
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
        hideExitBox();
        slidePanelIn(PanelId::Hero);
        mOverlay->setVisible(true);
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
    mState = {Mode::PanelSettling, panel};
    mSlots.get(panel)->reload();
    scheduleOnce([this](float dt) { setLayerMoving(dt); }, kSettleAfterShowSeconds,
                 "setLayerMoving");
}

void StartScene::hideLayerFinish(PanelId) {
    // Still sliding until the settle: the next key waits for it.
    scheduleOnce([this](float dt) { setLayerMoving(dt); }, kSettleAfterHideSeconds,
                 "setLayerMoving");
}

void StartScene::closeOpenPanel() {
    const PanelId id = mState.panel;
    if (!mSlots.back(id, [this, id] { hideLayerFinish(id); })) {
        return;
    }
    mState = {Mode::PanelSliding};
    mOverlay->setVisible(false);
}

bool StartScene::forwardToPanel(keys::Handler handler) {
    if (mState.mode != Mode::PanelOpen) {
        return false;
    }
    mSlots.forward(mState.panel, handler);
    return true;
}

void StartScene::startBattle() {
    mState = {Mode::Leaving};
    screens::switchThroughSplitColumns(screens::Screen::Battle, kBattleTransitionSeconds);
}

void StartScene::leaveForTitle() {
    screens::switchTo(screens::Screen::Title);
}
