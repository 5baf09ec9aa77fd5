// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/GameScene.h"
#include "common/EditorTree.h"
#include "common/Prices.h"
#include "common/Saturating.h"
#include "common/SaveKeys.h"
#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr float kBobHeight = 40;
constexpr double kBobSeconds = 0.8;
constexpr int kBossGold = 50;
}  // namespace

void GameScene::productBoss() {
    mKillCount = 0;
    mBossHpMax = mBossHp = battle::bossHealth(mMission);
    int kind = engine::randomInt(1, 6);
    char file[64];
    std::snprintf(file, sizeof file, "boss_%d/boss_%d.csb", kind, kind);
    auto boss = editor::makeTree(file, "D1", true);
    boss->setName("BossNode");
    boss->setPosition(640, mVisibleSize.height / 2 - 80);
    addChild(boss, 2);
    mBosses.push_back(boss);
    bossMoveUp(boss.get());
    // Not hittable yet: the next frame's update makes it idle first.
    mBossPresent = true;
    // A boss after the first would otherwise inherit the last one's idle flag.
    mBossIdle = false;
}

void GameScene::bossMoveUp(engine::Node* boss) {
    engine::Vec2 p = boss->getPosition();
    boss->runAction(engine::sequence(engine::moveTo(kBobSeconds, {p.x, p.y + kBobHeight}),
                                     engine::callFunc([this, boss] { bossMoveDown(boss); })));
}

void GameScene::bossMoveDown(engine::Node* boss) {
    engine::Vec2 p = boss->getPosition();
    boss->runAction(engine::sequence(engine::moveTo(kBobSeconds, {p.x, p.y - kBobHeight}),
                                     engine::callFunc([this, boss] { bossMoveUp(boss); })));
}

void GameScene::bossAttacked(engine::Node* boss, float damage, float critical) {
    if (!mMode.runs()) {
        return;
    }
    if (mBossHp > 0) {
        mBossHp -= damage;
    } else {
        mBossPresent = false;
    }
    engine::log(" ---- mBossHp = %f ---- ", mBossHp);
    if (mBossHp > 0) {
        engine::log(" ---- mBossHp > 0 ---- 1");
        if (Node* node = getChildByName("BossNode")) {
            engine::log(" ---- mBossHp > 0 ---- 2");
            if (auto* timeline = editor::timelineOf(node)) {
                timeline->play("D2", false);
                timeline->setAnimationEndCallback([this] { mBossIdle = false; });
            }
            bossDecreaseHpStart(damage, critical);
        }
        return;
    }

    removeChild(boss);
    auto it = std::find_if(mBosses.begin(), mBosses.end(),
                           [&](const engine::NodePtr& b) { return b.get() == boss; });
    if (it != mBosses.end()) {
        mBosses.erase(it);
    }
    mBosses.clear();
    engine::log(" ---- mBossHp <= 0 ---- ");

    // The field is swept: no death, no coin, no kill for these monsters.
    mKillCount = 0;
    for (const engine::NodePtr& monster : mMonsters) {
        removeChild(monster.get());
    }
    mMonsters.clear();

    mBossPresent = false;
    mBossBar->setPercentage(0);

    mMission = saturatingAdd(mMission, 1);
    mMissionLabel->setString(std::to_string(mMission));
    save::setMission(mMission);
    applyMission(battle::MissionStart::AfterBossKill);
    for (int i = 0; i < mMonsterCount; ++i) {
        productMonster();
    }
    // The stored gold decides, not the battle's own.
    if (mMission > 2 && save::gold(save::kGoldElsewhere) >= prices::kHero) {
        heroJoinTipStart();
    }

    auto coin = editor::makeTree("xiaojinbi/xiaojinbi.csb", "D1", true);
    coin->setPosition(mVisibleSize.width / 2, mVisibleSize.height / 2);
    coin->setName("GoldNode");
    addChild(coin, 50);
    engine::Node* raw = coin.get();
    mWallet.coinSent(kBossGold);
    coin->runAction(engine::sequence(engine::moveTo(2.0, battle::kGoldCounterAt),
                                     engine::callFunc([this, raw] { bossGoldFinish(raw); })));
}

void GameScene::bossDecreaseHpStart(float damage, float critical) {
    Node* boss = getChildByName("BossNode");
    if (!boss) {
        return;
    }
    engine::Vec2 at = boss->getPosition();
    engine::NodePtr icon;
    if (critical != 0) {
        icon = engine::Sprite::create("gamescene/doubleicon.png");
        icon->setPosition(at);
        addChild(icon, 3);
    }
    int number = static_cast<int>(damage) * 100 + engine::randomInt(0, 50);
    auto label = engine::BMLabel::create(std::to_string(number), "rednumber.fnt");
    label->setPosition(at.x, at.y + 200);
    addChild(label, 3);
    engine::Node* raw = label.get();
    label->runAction(engine::sequence(
        engine::moveTo(1.0, {at.x, at.y + 300}),
        engine::callFunc([this, raw, icon] { bossDecreaseHpFinish(raw, icon.get()); })));
}

void GameScene::bossDecreaseHpFinish(engine::Node* label, engine::Node* icon) {
    if (icon) {
        removeChild(icon);
    }
    removeChild(label);
}

void GameScene::bossGoldFinish(engine::Node* coin) {
    removeChild(coin);
    mWallet.coinLanded(kBossGold);
}
