// SPDX-License-Identifier: MIT
#include "battle/GameScene.h"
#include "battle/ShopItems.h"
#include "common/KeyRouting.h"
#include "common/SaveKeys.h"
#include "common/Screens.h"
#include "common/TwoButtonBox.h"
#include "engine/store/SettingsStore.h"

// Who owns a key, first match wins: an open panel, the exit box, the buy box, the
// mission-failed box, and only then the battle itself.

void GameScene::onKeyReleased(int code) {
    if (mLoading || mLayerMoving) {
        return;
    }
    if (auto handler = keys::handlerFor(keys::Receiver::Battle, code)) {
        keys::dispatch(*this, *handler);
    }
}

namespace {
bool anyPanelOpen(const GameScene& s) {
    return s.mWeaponPanelOpen || s.mHeroPanelOpen || s.mSkinPanelOpen;
}
}  // namespace

using panels::PanelId;

namespace {
bool anyBoxShown(const GameScene& s) {
    return s.mExitBoxShown || s.mBuyBoxShown || s.mPassFailedBoxShown;
}
}  // namespace

void GameScene::clickUp() {
    if (anyPanelOpen(*this)) {
        forwardToPanel(keys::Handler::Up);
    } else if (!anyBoxShown(*this)) {
        openPanel(PanelId::MainWeapon);
    }
}

void GameScene::clickDown() {
    if (anyPanelOpen(*this)) {
        forwardToPanel(keys::Handler::Down);
    } else if (!anyBoxShown(*this) && !mRepairing) {
        repair();
    }
}

void GameScene::moveBoxSelection() {
    if (mExitBoxShown) {
        moveExitCursor();
    } else if (mBuyBoxShown) {
        mBuyCursor = box::flip(mBuyCursor);
        buyBoxCasePosition();
    } else if (mPassFailedBoxShown) {
        mPassCursor = box::flip(mPassCursor);
        passCasePosition();
    }
}

void GameScene::clickLeft() {
    if (anyPanelOpen(*this)) {
        forwardToPanel(keys::Handler::Left);
    } else if (anyBoxShown(*this)) {
        moveBoxSelection();
    } else {
        openPanel(PanelId::Hero);
    }
}

void GameScene::clickRight() {
    if (anyPanelOpen(*this)) {
        forwardToPanel(keys::Handler::Right);
    } else if (anyBoxShown(*this)) {
        moveBoxSelection();
    } else {
        openPanel(PanelId::Skin);
    }
}

void GameScene::clickEnter() {
    if (anyPanelOpen(*this)) {
        forwardToPanel(keys::Handler::Enter);
        return;
    }
    if (mExitBoxShown) {
        if (mExitCursor == 1) {
            leaveForHub();  // the scene-exit save stores gold, mission and durability
        } else {
            hideExitBox();
        }
        return;
    }
    if (mBuyBoxShown) {
        if (mBuyCursor == 1) {
            hideBuyBox();
            return;
        }
        // The price and what it buys are stored together.
        engine::StoreBatch batch;
        if (spendGold(battle::buyPrice(mBuyType))) {
            paySuccess();
        }
        return;
    }
    if (mPassFailedBoxShown) {
        saveProgress();
        if (mPassCursor == 1) {
            leaveForHub();
        } else {
            restartBattle();
        }
        return;
    }
    if (mDurability <= 0.4f) {
        showRepairTip();
    } else if (!mAutoAttacking) {
        fire();
    }
}

void GameScene::clickBack() {
    if (anyPanelOpen(*this)) {
        if (std::optional<PanelId> open = openPanelId()) {
            closePanel(*open);
        }
        return;
    }
    if (mExitBoxShown) {
        hideExitBox();
    } else if (mBuyBoxShown) {
        hideBuyBox();
    } else if (mPassFailedBoxShown) {
        // Back answers the box as Again, whatever is selected.
        saveProgress();
        restartBattle();
    } else {
        showExitBox();
    }
}

void GameScene::clickNumber_1() {
    if (anyPanelOpen(*this) || mExitBoxShown || mBuyBoxShown || mPassFailedBoxShown ||
        mAutoAttacking || mAutoAttackBought) {
        return;
    }
    mBuyType = 1;
    if (spendGold(battle::buyPrice(mBuyType))) {
        paySuccess();  // finds no box to close and leaves the battle running
    }
}

void GameScene::leaveForHub() {
    screens::switchTo(screens::Screen::Hub);
}

void GameScene::restartBattle() {
    screens::switchTo(screens::Screen::Battle);
}
