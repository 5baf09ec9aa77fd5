// SPDX-License-Identifier: MIT
#include <cmath>
#include <string>

#include "battle/GameScene.h"
#include "common/SaveKeys.h"
#include "engine/action/Action.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/SettingsStore.h"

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
    // The price and the repaired cannon are stored together.
    engine::StoreBatch batch;
    if (mWallet.tryPay(mNeedGold, *this)) {
        repairSuccess();
    } else {
        mRepairing = false;
    }
}

void GameScene::repairSuccess() {
    mDurability = 100;
    mGoldLabel->setString(std::to_string(mWallet.gold()));
    save::setDurability(mDurability);
    // Always a new label: an earlier message still rising may be the repair-needed picture.
    auto label = engine::Label::create("修理成功", "Arial", 40);
    label->setTextColor({0, 255, 0, 255});
    riseRepairTip(std::move(label));
}

void GameScene::repairFinish(engine::Node* tip) {
    removeChild(tip);
    mRepairing = false;
}

// Every Enter at worn-out durability adds one more rising picture.
void GameScene::showRepairTip() {
    riseRepairTip(engine::Sprite::create("gamescene/repairtip.png"));
}

void GameScene::riseRepairTip(engine::NodePtr tip) {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    tip->setPosition(w / 2, h / 4);
    engine::Node* raw = tip.get();
    tip->runAction(engine::sequence(engine::moveTo(1.0, {w / 2, h / 4 + 100}),
                                    engine::callFunc([this, raw] { repairFinish(raw); })));
    addChild(std::move(tip), kTipZ, "RepairTip");
}
