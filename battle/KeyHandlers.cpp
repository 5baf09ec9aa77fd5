// SPDX-License-Identifier: MIT
#include "battle/GameScene.h"
#include "battle/ShopItems.h"
#include "common/ExitBox.h"
#include "common/KeyRouting.h"
#include "common/SaveKeys.h"
#include "common/Screens.h"
#include "common/TwoButtonBox.h"
#include "engine/store/SettingsStore.h"

// Who owns a key, first match wins: an open panel, the exit box, the buy box, the
// mission-failed box, and only then the battle itself.

void GameScene::onKeyReleased(int code) {
    if (mLoading || mMode.sliding()) {
        return;
    }
    if (auto handler = keys::handlerFor(keys::Receiver::Battle, code)) {
        keys::dispatch(*this, *handler);
    }
}

using panels::PanelId;
using Kind = battle::Mode::Kind;

void GameScene::clickUp() {
    if (mMode.openPanel()) {
        forwardToPanel(keys::Handler::Up);
    } else if (!mMode.boxShown()) {
        openPanel(PanelId::MainWeapon);
    }
}

void GameScene::clickDown() {
    if (mMode.openPanel()) {
        forwardToPanel(keys::Handler::Down);
    } else if (!mMode.boxShown() && !mRepairing) {
        repair();
    }
}

void GameScene::moveBoxSelection() {
    if (mMode.is(Kind::ExitBox)) {
        moveExitCursor();
    } else if (mMode.is(Kind::BuyBox)) {
        mBuyCursor = box::flip(mBuyCursor);
        buyBoxCasePosition();
    } else if (mMode.is(Kind::PassFailedBox)) {
        mPassCursor = box::flip(mPassCursor);
        passCasePosition();
    }
}

void GameScene::clickLeft() {
    if (mMode.openPanel()) {
        forwardToPanel(keys::Handler::Left);
    } else if (mMode.boxShown()) {
        moveBoxSelection();
    } else {
        openPanel(PanelId::Hero);
    }
}

void GameScene::clickRight() {
    if (mMode.openPanel()) {
        forwardToPanel(keys::Handler::Right);
    } else if (mMode.boxShown()) {
        moveBoxSelection();
    } else {
        openPanel(PanelId::Skin);
    }
}

void GameScene::clickEnter() {
    if (mMode.openPanel()) {
        forwardToPanel(keys::Handler::Enter);
        return;
    }
    if (mMode.is(Kind::ExitBox)) {
        if (mExitCursor == box::ExitBox::kExit) {
            leaveForHub();  // the scene-exit save stores gold, mission and durability
        } else {
            hideExitBox();
        }
        return;
    }
    if (mMode.is(Kind::BuyBox)) {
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
    if (mMode.is(Kind::PassFailedBox)) {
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
    if (std::optional<PanelId> open = mMode.openPanel()) {
        closePanel(*open);
        return;
    }
    if (mMode.is(Kind::ExitBox)) {
        hideExitBox();
    } else if (mMode.is(Kind::BuyBox)) {
        hideBuyBox();
    } else if (mMode.is(Kind::PassFailedBox)) {
        // Back answers the box as Again, whatever is selected.
        saveProgress();
        restartBattle();
    } else {
        showExitBox();
    }
}

void GameScene::clickNumber_1() {
    if (mMode.openPanel() || mMode.boxShown() || mAutoAttacking || mAutoAttackBought) {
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
