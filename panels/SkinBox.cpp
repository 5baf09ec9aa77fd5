// The skin panel's buy box and its rising tips.

#include "engine/action/Action.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "panels/SkinLayer.h"

namespace {
constexpr int kBoxZ = 3;
constexpr float kBoxButtonOffset = 98;  // the buy button left of the middle, cancel right
constexpr engine::Color kRed{255, 0, 0, 255};
constexpr engine::Color kGreen{0, 255, 0, 255};

// What the box offers: 0 the hero, 1 the selected skin.
struct Offer {
    const char* box;
    const char* name;
    const char* price;
};
constexpr Offer kOffers[] = {
    {"buybox_4.png", "解锁英雄.", "2500"},
    {"buybox_5.png", "融合皮肤.", "1000"},
};

constexpr const char* kBoxNodes[] = {"BuyBox", "PropName", "PropPrice", "BuyCase"};

constexpr double kShortTipSeconds = 0.75;
constexpr double kLongTipSeconds = 1;
constexpr float kShortRise = 50;
constexpr float kSuccessRise = 150;
}  // namespace

void SkinLayer::showBuyBox(int item) {
    const Offer& offer = kOffers[item == 0 ? 0 : 1];
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    mBuyBoxShown = true;
    auto box = engine::Sprite::create("buybox_1.png");
    box->setTexture(offer.box);
    box->setPosition(w / 2, h / 2);
    addChild(std::move(box), kBoxZ, "BuyBox");
    auto label = [](const char* text) {
        auto l = engine::Label::create(text, "Arial", 40);
        l->setTextColor(kRed);
        return l;
    };
    auto name = label(offer.name);
    name->setPosition(w / 2 + 70, h / 2 + 75);
    addChild(std::move(name), kBoxZ, "PropName");
    auto price = label(offer.price);
    price->setPosition(w / 2, h / 2 + 10);
    addChild(std::move(price), kBoxZ, "PropPrice");
    auto frame = engine::Sprite::create("buycase.png");
    frame->setPosition(w / 2 - kBoxButtonOffset, h / 2 - 125);
    addChild(std::move(frame), kBoxZ, "BuyCase");
}

void SkinLayer::hideBuyBox() {
    if (!mBuyBoxShown) {
        return;
    }
    mBuyBoxShown = false;
    for (const char* name : kBoxNodes) {
        removeChildByName(name);
    }
    mBuyCursor = 0;
}

void SkinLayer::buyBoxCasePosition() {
    if (Node* frame = getChildByName("BuyCase")) {
        const float offset = mBuyCursor == 1 ? kBoxButtonOffset : -kBoxButtonOffset;
        frame->setPositionX(mVisibleSize.width / 2 + offset);
    }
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
