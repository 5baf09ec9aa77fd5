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

// By panel id: what the panel changes that the battle shows itself (heroes and their
// skins), so the battle reads it back after each Enter.
constexpr bool kChangesHeroes[panels::kPanelCount] = {false, true, true};
}  // namespace

engine::Vec2 GameScene::panelOffPlace(PanelId id) const {
    const panels::PanelPlace& place = panels::kPanelPlaces[panels::index(id)];
    return {place.offX * mVisibleSize.width, place.offY * mVisibleSize.height};
}

void GameScene::openPanel(PanelId id) {
    std::shared_ptr<panels::Panel> panel = panels::makePanel(id);
    if (!panel) {
        return;
    }
    mPanel = panel;
    mMode = battle::Mode::slidingIn(id);
    panel->setHost(this);  // the panel pays from the battle's wallet
    panel->setPosition(panelOffPlace(id));
    panel->runAction(engine::sequence(engine::moveTo(kSlideSeconds, {0, 0}),
                                      engine::callFunc([this, id] { showLayerFinish(id); })));
    addChild(panel, kPanelZ, panels::kPanelPlaces[panels::index(id)].name);
    mWallet.lend();
    mOverlay->setVisible(true);
}

void GameScene::showLayerFinish(PanelId id) {
    mMode = battle::Mode::panelOpen(id);
}

void GameScene::closePanel(PanelId id) {
    if (!mPanel || mPanel->closeOwnBox()) {
        return;
    }
    mPanel->runAction(engine::sequence(engine::moveTo(kSlideSeconds, panelOffPlace(id)),
                                       engine::callFunc([this, id] { hideLayerFinish(id); })));
    mMode = battle::Mode::slidingOut(id);
    mOverlay->setVisible(false);
}

void GameScene::hideLayerFinish(PanelId id) {
    removeChildByName(panels::kPanelPlaces[panels::index(id)].name);
    mPanel.reset();
    mWallet.takeBack();
    mMode = battle::Mode::running();
}

void GameScene::forwardToPanel(keys::Handler handler) {
    const std::optional<PanelId> id = mMode.openPanel();
    if (!id) {
        return;
    }
    if (mPanel) {
        keys::dispatch(*mPanel, handler);
    }
    if (handler != keys::Handler::Enter) {
        return;
    }
    // The heroes the panel changed live in the store: pick them up.
    if (kChangesHeroes[panels::index(*id)]) {
        loadData();
    }
}
