// SPDX-License-Identifier: MIT
// The hero panel's buy box (the unlock offer) and its rising tips.
#include "common/BuyBox.h"
#include "engine/action/Action.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "panels/HeroLayer.h"

namespace {

constexpr int kBoxZ = 3;
constexpr int kTipZ = 10;
constexpr int kSuccessZ = 100;
constexpr float kTipRise = 50;
constexpr float kSuccessRise = 100;
constexpr double kTipSeconds = 1;
constexpr engine::Color kGreen{0, 255, 0, 255};

}  // namespace

void HeroLayer::showBuyBox(int) {
    openBuyBox(kBoxZ, "buybox.png", {"buybox_4.png", "解锁英雄.", roster::kUnlockPrice});
}

void HeroLayer::paySuccess() {
    hideBuyBox();
    mHeroState[mSelectHero] = true;
    saveData();
    loadData();
    mLock->setVisible(false);

    const float w = mVisibleSize.width, h = mVisibleSize.height;
    Node* tip = getChildByName("Success");
    if (tip) {
        // Another unlock while the tip still rises: start the rise again.
        tip->stopAllActions();
        tip->setPositionY(h / 2);
    } else {
        auto label = engine::Label::create("购买成功", "Arial", 40);
        label->setTextColor(kGreen);
        label->setPosition(w / 2, h / 2);
        tip = label.get();
        addChild(std::move(label), kSuccessZ, "Success");
    }
    tip->runAction(engine::sequence(engine::moveTo(kTipSeconds, {w / 2, h / 2 + kSuccessRise}),
                                    engine::callFunc([this] { callBackSuccessFinish(); })));
}

void HeroLayer::riseTip(const char* file, const char* name, std::function<void()> finish) {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    auto tip = engine::Sprite::create(file);
    tip->setPosition(w / 2, 3 * h / 4);
    tip->runAction(engine::sequence(engine::moveTo(kTipSeconds, {w / 2, 3 * h / 4 + kTipRise}),
                                    engine::callFunc(std::move(finish))));
    addChild(std::move(tip), kTipZ, name);
}

void HeroLayer::showUnlockTip() {
    riseTip("unlock.png", "unLock", [this] { unLockActionFinish(); });
}

void HeroLayer::showMaxLevelTip() {
    riseTip("herolayer/maxlevel.png", "maxLevel", [this] { maxLevelActionFinish(); });
}

// Several tips of one kind can rise at once; each end removes the oldest, which is the
// one whose rise just ended.
void HeroLayer::unLockActionFinish() {
    if (getChildByName("unLock")) {
        removeChildByName("unLock");
    }
}

void HeroLayer::maxLevelActionFinish() {
    if (getChildByName("maxLevel")) {
        removeChildByName("maxLevel");
    }
}

void HeroLayer::callBackSuccessFinish() {
    removeChildByName("Success");
}
