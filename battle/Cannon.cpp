// SPDX-License-Identifier: MIT
#include "battle/GameScene.h"
#include "common/SaveKeys.h"
#include "engine/base/Random.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Timeline.h"

namespace {
constexpr float kCoolDown = 0.5f;
constexpr float kWearWithBoss = 0.8f;
constexpr float kWear = 0.4f;
constexpr float kRedBarAt = 50;
constexpr int kDropChance = 15;  // one draw in 15
}  // namespace

void GameScene::fire() {
    if (!mCannonReady) {
        return;
    }
    mCannonReady = false;
    mCannonTimeline->play("D1", false);

    int x = engine::randomInt(300, 900);
    int p0 = save::partsLevel(0);
    int p1 = save::partsLevel(1);
    int p4 = save::partsLevel(4);
    int p2 = save::partsLevel(2);
    int r = engine::randomInt(100, 100 + p0);
    bool critical = r > 100;
    float damage = static_cast<float>(p4 / 2 + 1 + p2 / 2);
    if (critical) {
        // With levels capped at 30 the factor is 1: a critical shell differs only by its flag.
        damage *= static_cast<float>(1 + p1 / 100);
    }
    mHits.push_back({static_cast<float>(x), damage, critical ? 1.0f : 0.0f});

    if (engine::randomInt(1, kDropChance) == kDropChance) {
        productSkin();
    }
    if (engine::randomInt(1, kDropChance) == kDropChance) {
        productFrame();
    }

    if (mAutoAttacking) {
        if (mAutoShotsLeft >= 1) {
            --mAutoShotsLeft;
        } else {
            // The shot after the last counted one ends the auto-attack: 31 shots in all.
            mShotCount = 0;
            mAutoAttacking = false;
            mAutoAttackBought = false;
            removeChildByName("AutoAttackTip");
        }
    } else {
        mDurability -= mBossPresent ? kWearWithBoss : kWear;
        if (mDurability <= kRedBarAt) {
            mDurabilityBar->setImage("gamescene/redbar.png");
        }
        mShotCount += 1;
    }
    scheduleOnce([this](float) { fireFinish(); }, kCoolDown, "fireFinish");
}

void GameScene::fireFinish() {
    mCannonReady = true;
    mCannonTimeline->play("D2", false);
}
