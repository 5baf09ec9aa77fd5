#include <cmath>
#include <string>

#include "battle/GameScene.h"
#include "common/LackGoldTip.h"
#include "common/SaveKeys.h"
#include "engine/action/Action.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr int kTipZ = 100;
constexpr int kGoldPerPoint = 5;

// 5 gold per whole point of wear; the difference is taken in double precision so that
// 37.8 costs 310 and -0.5 costs 500.
int repairPrice(float durability) {
    return kGoldPerPoint * static_cast<int>(std::trunc(100.0 - static_cast<double>(durability)));
}
}  // namespace

void GameScene::repair() {
    mRepairing = true;
    mNeedGold = repairPrice(mDurability);
    if (mGold >= mNeedGold) {
        mGold -= mNeedGold;
        repairSuccess();
    } else {
        LackGoldTip::getInstance()->getTip(this, mNeedGold, nullptr);
        mRepairing = false;
    }
}

void GameScene::repairSuccess() {
    mDurability = 100;
    mGoldLabel->setString(std::to_string(mGold));
    save::setGold(mGold);
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    Node* tip = getChildByName("RepairTip");
    if (tip) {
        tip->stopAllActions();
    } else {
        auto label = engine::Label::create("修理成功", "Arial", 40);
        label->setTextColor({0, 255, 0, 255});
        label->setPosition(w / 2, h / 4);
        tip = label.get();
        addChild(std::move(label), kTipZ, "RepairTip");
    }
    tip->runAction(engine::sequence(engine::moveTo(1.0, {w / 2, h / 4 + 100}),
                                    engine::callFunc([this] { repairFinish(); })));
}

void GameScene::repairFinish() {
    removeChildByName("RepairTip");
    mRepairing = false;
}

// Every Enter at worn-out durability adds one more rising picture.
void GameScene::showRepairTip() {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    auto tip = engine::Sprite::create("gamescene/repairtip.png");
    tip->setPosition(w / 2, h / 4);
    tip->runAction(engine::sequence(engine::moveTo(1.0, {w / 2, h / 4 + 100}),
                                    engine::callFunc([this] { repairFinish(); })));
    addChild(tip, kTipZ, "RepairTip");
}
