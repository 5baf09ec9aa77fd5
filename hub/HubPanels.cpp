#include "battle/GameScene.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "hub/StartScene.h"
#include "title/GameLoadScene.h"

namespace {
constexpr double kBattleTransitionSeconds = 1.0;
constexpr float kSettleAfterShowSeconds = 0.5f;
constexpr float kSettleAfterHideSeconds = 0.25f;
}  // namespace

void StartScene::showLayer(int fromExitBox) {
    if (fromExitBox != 0) {
        // The hero panel is not built yet: the button does nothing and keys stay free.
        mLayerMoving = false;
        return;
    }
    switch (mCaseIndex) {
        case 0:
            startBattle();
            return;
        default:
            // The panels are not built yet: the case does nothing and keys stay free.
            mLayerMoving = false;
            return;
    }
}

void StartScene::showLayerFinish(int panel) {
    (void)panel;
    scheduleOnce([this](float dt) { setLayerMoving(dt); }, kSettleAfterShowSeconds,
                 "setLayerMoving");
}

void StartScene::hideLayerFinish(int panel) {
    switch (panel) {
        case 1:
            mWeaponPanelOpen = false;
            break;
        case 2:
            mHeroPanelOpen = false;
            break;
        case 3:
            mSkinPanelOpen = false;
            break;
        default:
            break;
    }
    scheduleOnce([this](float dt) { setLayerMoving(dt); }, kSettleAfterHideSeconds,
                 "setLayerMoving");
}

void StartScene::closeOpenPanel() {}

void StartScene::startBattle() {
    // mLayerMoving stays set: no key reaches the hub until the battle has taken over.
    engine::director().replaceScene(
        engine::TransitionSplitCols::create(kBattleTransitionSeconds, GameScene::createScene()));
}

void StartScene::leaveForTitle() {
    engine::director().replaceScene(GameLoadScene::create());
}
