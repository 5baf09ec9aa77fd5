// SPDX-License-Identifier: MIT
#include "battle/GameScene.h"
#include "engine/nodes/Sprite.h"

// The upgrade panels over the paused battle: Up the main weapon, Left the heroes, Right the
// skins. A panel is made anew at each opening and removed once it has slid out.

using panels::PanelId;

namespace {
constexpr int kPanelZ = 100;

// By panel id: what the panel changes that the battle shows itself (heroes and their
// skins), so the battle reads it back after each Enter.
constexpr bool kChangesHeroes[panels::kPanelCount] = {false, true, true};
}  // namespace

void GameScene::openPanel(PanelId id) {
    std::shared_ptr<panels::Panel> panel = panels::makePanel(id);
    if (!panel) {
        return;
    }
    mMode = battle::Mode::slidingIn(id);
    panel->setHost(this);  // the panel pays from the battle's wallet
    mPanels.add(*this, id, std::move(panel), kPanelZ);
    mPanels.slideIn(id, [this, id] { showLayerFinish(id); });
    mWallet.lend();
    mOverlay->setVisible(true);
}

void GameScene::showLayerFinish(PanelId id) {
    mMode = battle::Mode::panelOpen(id);
}

void GameScene::closePanel(PanelId id) {
    if (!mPanels.back(id, [this, id] { hideLayerFinish(id); })) {
        return;
    }
    mMode = battle::Mode::slidingOut(id);
    mOverlay->setVisible(false);
}

void GameScene::hideLayerFinish(PanelId id) {
    mPanels.remove(*this, id);
    mWallet.takeBack();
    mMode = battle::Mode::running();
}

void GameScene::forwardToPanel(keys::Handler handler) {
    const std::optional<PanelId> id = mMode.openPanel();
    if (!id) {
        return;
    }
    mPanels.forward(*id, handler);
    if (handler != keys::Handler::Enter) {
        return;
    }
    // The heroes the panel changed live in the store: pick them up.
    if (kChangesHeroes[panels::index(*id)]) {
        loadData();
    }
}
