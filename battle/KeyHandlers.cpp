#include "battle/GameScene.h"
#include "battle/ShopItems.h"
#include "common/KeyRouting.h"
#include "common/SaveKeys.h"
#include "engine/director/Director.h"
#include "hub/HubPlaceholderScene.h"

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

// The upgrade panels are not part of the battle yet: with no panel, Up, Left and Right on
// the running battle do nothing, and no panel flag is ever set.

void GameScene::clickUp() {
    if (anyPanelOpen(*this) || mExitBoxShown || mBuyBoxShown || mPassFailedBoxShown) {
        return;
    }
}

void GameScene::clickDown() {
    if (anyPanelOpen(*this) || mExitBoxShown || mBuyBoxShown || mPassFailedBoxShown) {
        return;
    }
    if (!mRepairing) {
        repair();
    }
}

void GameScene::moveBoxSelection() {
    if (mExitBoxShown) {
        mExitCursor = 1 - mExitCursor;
        if (Node* frame = getChildByName("ExitCase")) {
            // Fixed design x values: W/2 - 45 and W/2 + 115 on a 1280-wide screen.
            frame->setPositionX(mExitCursor == 0 ? 595 : 755);
        }
        exitBoxAction();
    } else if (mBuyBoxShown) {
        mBuyCursor = 1 - mBuyCursor;
        buyBoxCasePosition();
    } else if (mPassFailedBoxShown) {
        mPassCursor = 1 - mPassCursor;
        passCasePosition();
    }
}

void GameScene::clickLeft() {
    if (anyPanelOpen(*this)) {
        return;
    }
    moveBoxSelection();
}

void GameScene::clickRight() {
    if (anyPanelOpen(*this)) {
        return;
    }
    moveBoxSelection();
}

void GameScene::clickEnter() {
    if (anyPanelOpen(*this)) {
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
        if (spendGold(battle::buyPrice(mBuyType))) {
            paySuccess();
        }
        return;
    }
    if (mPassFailedBoxShown) {
        save::setGold(mGold);
        save::setMission(mMission);
        save::setDurability(mDurability);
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
        return;
    }
    if (mExitBoxShown) {
        hideExitBox();
    } else if (mBuyBoxShown) {
        hideBuyBox();
    } else if (mPassFailedBoxShown) {
        // Back answers the box as Again, whatever is selected.
        save::setGold(mGold);
        save::setMission(mMission);
        save::setDurability(mDurability);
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
    engine::director().replaceScene(HubPlaceholderScene::createScene());
}

void GameScene::restartBattle() {
    engine::director().replaceScene(GameScene::createScene());
}
