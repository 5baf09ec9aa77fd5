#include "battle/GameScene.h"
#include "common/SaveKeys.h"
#include "engine/action/Action.h"
#include "engine/nodes/Sprite.h"
#include "panels/HeroLayer.h"
#include "panels/MainWeaponLayer.h"
#include "panels/SkinLayer.h"

// The upgrade panels over the paused battle: Up the main weapon, Left the heroes, Right the
// skins. A panel is made anew at each opening and removed once it has slid out.

namespace {
constexpr int kPanelZ = 100;
constexpr double kSlideSeconds = 1.0;

// The type numbers the slide-end handlers take.
constexpr int kWeaponPanel = 0;
constexpr int kHeroPanel = 2;
constexpr int kSkinPanel = 3;

struct PanelPlace {
    int type;
    const char* name;
    float startX;  // in visible widths
    float startY;  // in visible heights
};
constexpr PanelPlace kPanelPlaces[] = {
    {kWeaponPanel, "MainWeaponLayer", -1, 0},
    {kHeroPanel, "HeroLayer", 0, 1},
    {kSkinPanel, "SkinLayer", 1, 0},
};

const PanelPlace* placeOf(int type) {
    for (const auto& p : kPanelPlaces) {
        if (p.type == type) {
            return &p;
        }
    }
    return nullptr;
}
}  // namespace

int GameScene::openPanelType() const {
    int open = mWeaponPanelOpen + mHeroPanelOpen + mSkinPanelOpen;
    if (open != 1) {
        return -1;
    }
    return mWeaponPanelOpen ? kWeaponPanel : mHeroPanelOpen ? kHeroPanel : kSkinPanel;
}

engine::Node* GameScene::panelNode(int type) const {
    switch (type) {
        case kWeaponPanel:
            return mMainWeaponLayer.get();
        case kHeroPanel:
            return mHeroLayer.get();
        case kSkinPanel:
            return mSkinLayer.get();
    }
    return nullptr;
}

void GameScene::openPanel(int type) {
    const PanelPlace* place = placeOf(type);
    if (!place) {
        return;
    }
    mRunning = false;
    engine::NodePtr panel;
    if (type == kWeaponPanel) {
        mMainWeaponLayer = MainWeaponLayer::create();
        panel = mMainWeaponLayer;
    } else if (type == kHeroPanel) {
        mHeroLayer = HeroLayer::create();
        mHeroLayer->mHostKind = 1;  // upgrades also take the battle's own gold
        panel = mHeroLayer;
    } else {
        mSkinLayer = SkinLayer::create();
        panel = mSkinLayer;
    }
    if (!panel) {
        mRunning = true;
        return;
    }
    panel->setPosition(place->startX * mVisibleSize.width, place->startY * mVisibleSize.height);
    panel->runAction(engine::sequence(engine::moveTo(kSlideSeconds, {0, 0}),
                                      engine::callFunc([this, type] { showLayerFinish(type); })));
    addChild(panel, kPanelZ, place->name);
    mLayerMoving = true;
    // The panels spend the stored gold; the battle reads it back after each Enter.
    save::setGold(mGold);
    mOverlay->setVisible(true);
}

void GameScene::showLayerFinish(int type) {
    if (!placeOf(type)) {
        return;
    }
    mLayerMoving = false;
    mWeaponPanelOpen = mWeaponPanelOpen || type == kWeaponPanel;
    mHeroPanelOpen = mHeroPanelOpen || type == kHeroPanel;
    mSkinPanelOpen = mSkinPanelOpen || type == kSkinPanel;
    for (const auto& other : kPanelPlaces) {
        if (other.type == type) {
            continue;
        }
        removeChildByName(other.name);
        dropPanel(other.type);
    }
}

void GameScene::closePanel(int type) {
    if (type == kHeroPanel && mHeroLayer && mHeroLayer->mBuyBoxShown) {
        mHeroLayer->hideBuyBox();
        return;
    }
    if (type == kSkinPanel && mSkinLayer && mSkinLayer->mBuyBoxShown) {
        mSkinLayer->hideBuyBox();
        return;
    }
    const PanelPlace* place = placeOf(type);
    engine::Node* panel = panelNode(type);
    if (!place || !panel) {
        return;
    }
    panel->runAction(engine::sequence(
        engine::moveTo(kSlideSeconds,
                       {place->startX * mVisibleSize.width, place->startY * mVisibleSize.height}),
        engine::callFunc([this, type] { hideLayerFinish(type); })));
    mLayerMoving = true;
    mOverlay->setVisible(false);
}

void GameScene::hideLayerFinish(int type) {
    if (const PanelPlace* place = placeOf(type)) {
        mLayerMoving = false;
        if (type == kWeaponPanel) {
            mWeaponPanelOpen = false;
        } else if (type == kHeroPanel) {
            mHeroPanelOpen = false;
        } else {
            mSkinPanelOpen = false;
        }
        removeChildByName(place->name);
        dropPanel(type);
    }
    mRunning = true;
}

void GameScene::dropPanel(int type) {
    if (type == kWeaponPanel) {
        mMainWeaponLayer.reset();
    } else if (type == kHeroPanel) {
        mHeroLayer.reset();
    } else if (type == kSkinPanel) {
        mSkinLayer.reset();
    }
}

void GameScene::forwardToPanel(keys::Handler handler) {
    const int type = openPanelType();
    if (type == kWeaponPanel && mMainWeaponLayer) {
        keys::dispatch(*mMainWeaponLayer, handler);
    } else if (type == kHeroPanel && mHeroLayer) {
        keys::dispatch(*mHeroLayer, handler);
    } else if (type == kSkinPanel && mSkinLayer) {
        keys::dispatch(*mSkinLayer, handler);
    }
    if (handler != keys::Handler::Enter) {
        return;
    }
    // What the panel changed lives in the store: pick it up.
    if (type == kHeroPanel || type == kSkinPanel) {
        loadData();
    }
    if (type >= 0) {
        mGold = save::gold(save::kGoldElsewhere);
    }
}
