// SPDX-License-Identifier: MIT
#include <string>

#include "battle/GameScene.h"
#include "battle/ShopItems.h"
#include "common/BuyBox.h"
#include "common/SaveKeys.h"
#include "engine/action/Action.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr int kBuyBoxZ = 100;
constexpr engine::Color kGreen{0, 255, 0, 255};
}  // namespace

void GameScene::showBuyBox(int type, int hero) {
    mMode = battle::Mode::buyBox();
    const battle::ShopItem& item = battle::shopItem(type);
    box::showBuyBox(
        *this, mVisibleSize, kBuyBoxZ, "buybox.png",
        {"buybox_4.png", type == 2 ? battle::kHeroDisplayNames[hero] : item.name, item.price});
}

void GameScene::buyBoxCasePosition() {
    box::moveBuyFrame(*this, mVisibleSize, mBuyCursor);
}

void GameScene::hideBuyBox() {
    mRepairing = false;
    mMode = battle::Mode::running();
    box::hideBuyBox(*this);
    mBuyCursor = 0;
    // Declined or bought, the automatic-fire offer waits for 30 more manual shots.
    if (mBuyType == 1) {
        mShotCount = 0;
    }
}

bool GameScene::spendGold(int price) {
    mNeedGold = price;
    if (!mWallet.tryPay(price, *this)) {
        return false;
    }
    mGoldLabel->setString(std::to_string(mWallet.gold()));
    return true;
}

void GameScene::paySuccess() {
    if (mBuyType == 2) {
        mHeroState[mBuyHero] = true;
        save::setHeroOwned(mBuyHero, true);
        loadData();
    } else if (mBuyType == 1) {
        mAutoShotsLeft = battle::kAutoFireShots;
        mAutoAttackBought = true;
    }
    hideBuyBox();

    const float w = mVisibleSize.width, h = mVisibleSize.height;
    Node* tip = getChildByName("CallBackTip");
    if (tip) {
        tip->stopAllActions();
    } else {
        auto label = engine::Label::create("支付成功!", "Arial", 40);
        label->setTextColor(kGreen);
        label->setPosition(w / 2, h / 2);
        tip = label.get();
        addChild(std::move(label), 100, "CallBackTip");
    }
    tip->runAction(engine::sequence(engine::moveTo(1.0, {w / 2, h / 2 + 100}),
                                    engine::callFunc([this] { callBackFinish(); })));
}

void GameScene::callBackFinish() {
    removeChildByName("CallBackTip");
}

void GameScene::heroJoinTipStart() {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    auto tip = engine::Sprite::create("gamescene/herojointip.png");
    tip->setPosition(w / 2, 3 * h / 4);
    tip->runAction(engine::sequence(engine::moveTo(4.0, {w / 2, 3 * h / 4 + 60}),
                                    engine::callFunc([this] { heroJoinTipFinish(); })));
    addChild(tip, 10, "HeroJoinTip");

    if (mMode.is(battle::Mode::Kind::BuyBox) || mMode.openPanel()) {
        return;
    }
    for (int i = 0; i < battle::kHeroCount; ++i) {
        if (!mHeroState[i]) {
            mBuyType = 2;
            mBuyHero = i;
            showBuyBox(2, i);
            return;
        }
    }
}

void GameScene::heroJoinTipFinish() {
    removeChildByName("HeroJoinTip");
}
