// SPDX-License-Identifier: MIT
#include "battle/GameScene.h"
#include "engine/action/Action.h"
#include "engine/nodes/Sprite.h"

// The upgrade panels over the paused battle: Up the main weapon, Left the heroes, Right the
// skins. A panel is made anew at each opening and removed once it has slid out.

using panels::PanelId;

namespace {
constexpr int kPanelZ = 100;
constexpr double kSlideSeconds = 1.0;

constexpr PanelId kPanelIds[] = {PanelId::MainWeapon, PanelId::Hero, PanelId::Skin};

// The flag that says a panel is open, by panel id.
constexpr bool GameScene::*kOpenFlags[panels::kPanelCount] = {
    &GameScene::mWeaponPanelOpen,
    &GameScene::mHeroPanelOpen,
    &GameScene::mSkinPanelOpen,
};

// By panel id: what the panel changes that the battle shows itself (heroes and their
// skins), so the battle reads it back after each Enter.
constexpr bool kChangesHeroes[panels::kPanelCount] = {false, true, true};
}  // namespace

std::optional<PanelId> GameScene::openPanelId() const {
    std::optional<PanelId> open;
    int count = 0;
    for (PanelId id : kPanelIds) {
        if (this->*kOpenFlags[panels::index(id)]) {
            open = id;
            ++count;
        }
    }
    return count == 1 ? open : std::nullopt;
}

engine::Vec2 GameScene::panelOffPlace(PanelId id) const {
    const panels::PanelPlace& place = panels::kPanelPlaces[panels::index(id)];
    return {place.offX * mVisibleSize.width, place.offY * mVisibleSize.height};
}

void GameScene::openPanel(PanelId id) {
    mRunning = false;
    std::shared_ptr<panels::Panel> panel = panels::makePanel(id);
    if (!panel) {
        mRunning = true;
        return;
    }
    mPanels[panels::index(id)] = panel;
    panel->setHost(this);  // the panel pays from the battle's wallet
    panel->setPosition(panelOffPlace(id));
    panel->runAction(engine::sequence(engine::moveTo(kSlideSeconds, {0, 0}),
                                      engine::callFunc([this, id] { showLayerFinish(id); })));
    addChild(panel, kPanelZ, panels::kPanelPlaces[panels::index(id)].name);
    mLayerMoving = true;
    mWallet.lend();
    mOverlay->setVisible(true);
}

void GameScene::showLayerFinish(PanelId id) {
    mLayerMoving = false;
    this->*kOpenFlags[panels::index(id)] = true;
    for (PanelId other : kPanelIds) {
        if (other == id) {
            continue;
        }
        removeChildByName(panels::kPanelPlaces[panels::index(other)].name);
        mPanels[panels::index(other)].reset();
    }
}

void GameScene::closePanel(PanelId id) {
    panels::Panel* panel = mPanels[panels::index(id)].get();
    if (!panel || panel->closeOwnBox()) {
        return;
    }
    panel->runAction(engine::sequence(engine::moveTo(kSlideSeconds, panelOffPlace(id)),
                                      engine::callFunc([this, id] { hideLayerFinish(id); })));
    mLayerMoving = true;
    mOverlay->setVisible(false);
}

void GameScene::hideLayerFinish(PanelId id) {
    mLayerMoving = false;
    this->*kOpenFlags[panels::index(id)] = false;
    removeChildByName(panels::kPanelPlaces[panels::index(id)].name);
    mPanels[panels::index(id)].reset();
    mWallet.takeBack();
    mRunning = true;
}

void GameScene::forwardToPanel(keys::Handler handler) {
    const std::optional<PanelId> id = openPanelId();
    if (!id) {
        return;
    }
    if (panels::Panel* panel = mPanels[panels::index(*id)].get()) {
        keys::dispatch(*panel, handler);
    }
    if (handler != keys::Handler::Enter) {
        return;
    }
    // The heroes the panel changed live in the store: pick them up.
    if (kChangesHeroes[panels::index(*id)]) {
        loadData();
    }
}
