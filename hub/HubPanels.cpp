#include "common/Screens.h"
#include "engine/action/Action.h"
#include "engine/nodes/Sprite.h"
#include "hub/StartScene.h"
#include "panels/HeroLayer.h"
#include "panels/MainWeaponLayer.h"
#include "panels/SkinLayer.h"

// The panels slide in over the dim layer and out again; the panel code is the case index:
// 1 main weapon, 2 hero, 3 skin.

namespace {
constexpr double kBattleTransitionSeconds = 1.0;
constexpr double kSlideSeconds = 1.0;
constexpr float kSettleAfterShowSeconds = 0.5f;
constexpr float kSettleAfterHideSeconds = 0.25f;

constexpr int kWeaponPanel = 1;
constexpr int kHeroPanel = 2;
constexpr int kSkinPanel = 3;

void slide(engine::Node& panel, engine::Vec2 to) {
    panel.runAction(engine::moveTo(kSlideSeconds, to));
}

void slide(engine::Node& panel, engine::Vec2 to, std::function<void()> then) {
    panel.runAction(
        engine::sequence(engine::moveTo(kSlideSeconds, to), engine::callFunc(std::move(then))));
}
}  // namespace

void StartScene::slideHeroLayerIn() {
    const float W = mVisibleSize.width;
    slide(*mHeroLayer, {0, 0}, [this] { showLayerFinish(kHeroPanel); });
    slide(*mMainWeaponLayer, {-W, 0});
    slide(*mSkinLayer, {W, 0});
}

void StartScene::showLayer(int fromExitBox) {
    const float W = mVisibleSize.width;
    const float H = mVisibleSize.height;
    if (fromExitBox != 0) {
        slideHeroLayerIn();
        mOverlay->setVisible(true);
        hideExitBox();
        return;
    }
    switch (mCaseIndex) {
        case 0:
            startBattle();
            return;
        case kWeaponPanel:
            slide(*mMainWeaponLayer, {0, 0}, [this] { showLayerFinish(kWeaponPanel); });
            break;
        case kHeroPanel:
            slideHeroLayerIn();
            break;
        case kSkinPanel:
            slide(*mSkinLayer, {0, 0}, [this] { showLayerFinish(kSkinPanel); });
            slide(*mMainWeaponLayer, {-W, 0});
            slide(*mHeroLayer, {0, H});
            break;
        default:
            return;
    }
    mOverlay->setVisible(true);
}

void StartScene::showLayerFinish(int panel) {
    switch (panel) {
        case kWeaponPanel:
            mWeaponPanelOpen = true;
            mMainWeaponLayer->loadData();
            mMainWeaponLayer->updateLayer();
            break;
        case kHeroPanel:
            mHeroPanelOpen = true;
            mHeroLayer->loadData();
            mHeroLayer->showWeapondsData();
            break;
        case kSkinPanel:
            mSkinPanelOpen = true;
            mSkinLayer->loadData();
            mSkinLayer->updateLayer();
            break;
        default:
            break;
    }
    scheduleOnce([this](float dt) { setLayerMoving(dt); }, kSettleAfterShowSeconds,
                 "setLayerMoving");
}

void StartScene::hideLayerFinish(int panel) {
    switch (panel) {
        case kWeaponPanel:
            mWeaponPanelOpen = false;
            break;
        case kHeroPanel:
            mHeroPanelOpen = false;
            break;
        case kSkinPanel:
            mSkinPanelOpen = false;
            break;
        default:
            break;
    }
    scheduleOnce([this](float dt) { setLayerMoving(dt); }, kSettleAfterHideSeconds,
                 "setLayerMoving");
}

void StartScene::closeOpenPanel() {
    const float W = mVisibleSize.width;
    const float H = mVisibleSize.height;
    if (mWeaponPanelOpen) {
        mLayerMoving = true;
        mWeaponPanelOpen = false;
        slide(*mMainWeaponLayer, {-W, 0}, [this] { hideLayerFinish(kWeaponPanel); });
    } else if (mHeroPanelOpen) {
        if (mHeroLayer->mBuyBoxShown) {
            mHeroLayer->hideBuyBox();
            return;
        }
        mLayerMoving = true;
        mHeroPanelOpen = false;
        slide(*mHeroLayer, {0, H}, [this] { hideLayerFinish(kHeroPanel); });
    } else if (mSkinPanelOpen) {
        if (mSkinLayer->mBuyBoxShown) {
            mSkinLayer->hideBuyBox();
            return;
        }
        mLayerMoving = true;
        mSkinPanelOpen = false;
        slide(*mSkinLayer, {W, 0}, [this] { hideLayerFinish(kSkinPanel); });
    }
    mOverlay->setVisible(false);
}

void StartScene::startBattle() {
    // mLayerMoving stays set: no key reaches the hub until the battle has taken over.
    screens::switchThroughSplitColumns(screens::Screen::Battle, kBattleTransitionSeconds);
}

void StartScene::leaveForTitle() {
    screens::switchTo(screens::Screen::Title);
}
