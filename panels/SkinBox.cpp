// SPDX-License-Identifier: MIT
// The skin panel's buy box and its rising tips.

#include "common/BuyBox.h"
#include "common/Prices.h"
#include "engine/action/Action.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "panels/SkinLayer.h"

namespace {
constexpr int kBoxZ = 3;
constexpr engine::Color kGreen{0, 255, 0, 255};

// What the box offers: 0 the hero, 1 the selected skin.
constexpr box::Offer kOffers[] = {
    {"buybox_4.png", "解锁英雄.", prices::kHero},
    {"buybox_5.png", "融合皮肤.", prices::kSkin},
};

constexpr double kShortTipSeconds = 0.75;
constexpr double kLongTipSeconds = 1;
constexpr float kShortRise = 50;
constexpr float kSuccessRise = 150;
}  // namespace

void SkinLayer::showBuyBox(int item) {
    openBuyBox(kBoxZ, "buybox_1.png", kOffers[item == 0 ? 0 : 1]);
}

void SkinLayer::startTip(engine::NodePtr tip, const char* name, int z,
                         std::unique_ptr<engine::Action> motion, void (SkinLayer::*finish)()) {
    tip->setPosition(mVisibleSize.width / 2, mVisibleSize.height * 3 / 4);
    Node* raw = tip.get();
    addChild(std::move(tip), z, name);
    raw->runAction(engine::sequence(std::move(motion),
                                    engine::callFunc([this, finish] { (this->*finish)(); })));
}

void SkinLayer::lackFrame() {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    startTip(engine::Sprite::create("skinlayer/mixfailed_1.png"), "LackFrame", 4,
             engine::moveTo(kShortTipSeconds, {w / 2, h * 3 / 4 + kShortRise}),
             &SkinLayer::mixTogetherFailed_1);
}

void SkinLayer::alreadyHeldTip() {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    startTip(engine::Sprite::create("skinlayer/mixfailed_2.png"), "IsHaveSkin", 2,
             engine::moveTo(kShortTipSeconds, {w / 2, h * 3 / 4 + kShortRise}),
             &SkinLayer::mixTogetherFailed_2);
}

void SkinLayer::unLockTip() {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    startTip(engine::Sprite::create("unlock.png"), "unLock", 10,
             engine::moveTo(kLongTipSeconds, {w / 2, h * 3 / 4 + kShortRise}),
             &SkinLayer::unLockActionFinish);
}

void SkinLayer::successTip() {
    if (Node* tip = getChildByName("MixSuccess")) {
        // A second purchase while the first tip still rises starts it again from the bottom.
        tip->stopAllActions();
        tip->setPositionY(mVisibleSize.height * 3 / 4);
        tip->runAction(engine::sequence(engine::moveBy(kLongTipSeconds, {0, kSuccessRise}),
                                        engine::callFunc([this] { mixTogetherSuccess(); })));
        return;
    }
    auto label = engine::Label::create("购买成功", "Arial", 40);
    label->setTextColor(kGreen);
    startTip(std::move(label), "MixSuccess", 2, engine::moveBy(kLongTipSeconds, {0, kSuccessRise}),
             &SkinLayer::mixTogetherSuccess);
}

void SkinLayer::mixTogetherFailed_1() {
    removeChildByName("LackFrame");
    mMixReady = true;
}

void SkinLayer::mixTogetherFailed_2() {
    removeChildByName("IsHaveSkin");
    mMixReady = true;
}

void SkinLayer::mixTogetherSuccess() {
    removeChildByName("MixSuccess");
    mMixReady = true;
}

void SkinLayer::unLockActionFinish() {
    if (getChildByName("unLock")) {
        removeChildByName("unLock");
    }
}
