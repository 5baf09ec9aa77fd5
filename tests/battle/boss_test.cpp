// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

using battle_test::BattleRig;
using battle_test::BattleTest;
using battle_test::flagOf;
using battle_test::hitsOf;
using battle_test::stateOf;
using battle_test::valueOf;
using engine::Node;

namespace {

class BossHealth : public BattleTest,
                   public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(BossHealth, GrowsWithTheMission) {
    save::setMission(GetParam().first);
    GameScene& b = start();
    bringBoss();
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHpMax"), GetParam().second);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHp"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Missions, BossHealth,
                         ::testing::Values(std::pair{1, 6.0f}, std::pair{2, 12.0f},
                                           std::pair{3, 18.0f}, std::pair{4, 48.0f},
                                           std::pair{41, 492.0f}, std::pair{42, 500.0f},
                                           std::pair{100, 500.0f}));

TEST_F(BattleTest, BossComesAtTheKillTargetAndIsHittableFromTheNextFrame) {
    GameScene& b = start();
    placeAllMonsters(380);
    BattleRig::setKills(b, 10);
    auto copy = engine::randomEngine();
    int kind = std::uniform_int_distribution<int>(1, 6)(copy);
    hit(640, 3);
    frames(1);
    ASSERT_TRUE(flagOf(b, "mBossPresent"));
    EXPECT_FALSE(flagOf(b, "mBossIdle"));
    EXPECT_EQ(valueOf<int>(b, "mKillCount"), 0);
    EXPECT_TRUE(hitsOf(b).empty());
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHp"), 6);  // the hit of the creating frame passed it by
    const auto bosses = stateOf(b).at("mBosses");
    ASSERT_EQ(bosses.size(), 1u);
    auto* boss = b.getChild<engine::EditorNode>("BossNode");
    ASSERT_NE(boss, nullptr);
    // The boss the battle hits is the one on stage.
    EXPECT_EQ(bosses[0].at("source"), boss->getSource());
    EXPECT_FLOAT_EQ(bosses[0].at("x").get<float>(), boss->getPositionX());
    EXPECT_FLOAT_EQ(bosses[0].at("y").get<float>(), boss->getPositionY());
    EXPECT_EQ(boss->getSource(),
              "boss_" + std::to_string(kind) + "/boss_" + std::to_string(kind) + ".csb");
    EXPECT_EQ(boss->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(boss->getPositionX(), 640);
    EXPECT_FLOAT_EQ(boss->getPositionY(), 280);
    frames(1);
    EXPECT_TRUE(flagOf(b, "mBossIdle"));
    EXPECT_FLOAT_EQ(b.hud().bossBar->getPercentage(), 100);
    EXPECT_EQ(editor::timelineOf(boss)->getAnimationName(), "D1");
    EXPECT_TRUE(editor::timelineOf(boss)->isLooping());
    hit(640, 3);
    frames(2);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHp"), 3);
    EXPECT_FLOAT_EQ(b.hud().bossBar->getPercentage(), 50);
}

TEST_F(BattleTest, BossBobsInPlaceWithoutScaling) {
    GameScene& b = start();
    bringBoss();
    Node* boss = b.getChildByName("BossNode");
    for (int i = 0; i < 200; ++i) {
        frames(1);
        EXPECT_FLOAT_EQ(boss->getPositionX(), 640);
        EXPECT_GE(boss->getPositionY(), 280 - 1e-3f);
        EXPECT_LE(boss->getPositionY(), 320 + 1e-3f);
        EXPECT_FLOAT_EQ(boss->getScaleX(), 1);
    }
}

struct ReachCase {
    float x;
    bool reaches;
};

class BossReach : public BattleTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(BossReach, OneHundredFiftyUnitsInX) {
    GameScene& b = start();
    bringBoss();
    hit(GetParam().x);
    frames(1);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHp"), GetParam().reaches ? 5 : 6);
}

INSTANTIATE_TEST_SUITE_P(Edges, BossReach,
                         ::testing::Values(ReachCase{790, true}, ReachCase{790.1f, false},
                                           ReachCase{490, true}, ReachCase{489.9f, false}));

TEST_F(BattleTest, HurtBossLogsAndShowsItsNumber) {
    GameScene& b = start();
    placeAllMonsters(380);  // no monster death draws before the boss's number
    bringBoss();
    logLines.clear();
    auto copy = engine::randomEngine();
    int r = std::uniform_int_distribution<int>(0, 50)(copy);
    hit(640, 2, 1);
    frames(1);
    EXPECT_EQ(logLines,
              (std::vector<std::string>{" ---- mBossHp = 4.000000 ---- ",
                                        " ---- mBossHp > 0 ---- 1", " ---- mBossHp > 0 ---- 2"}));
    Node* boss = b.getChildByName("BossNode");
    EXPECT_EQ(editor::timelineOf(boss)->getAnimationName(), "D2");
    engine::BMLabel* number = nullptr;
    bool icon = false;
    for (auto& c : b.getChildren()) {
        if (auto* l = dynamic_cast<engine::BMLabel*>(c.get());
            l && l->getFontName() == "rednumber.fnt") {
            number = l;
        }
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get())) {
            icon |= s->getImageName() == "gamescene/doubleicon.png";
        }
    }
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), std::to_string(200 + r));
    EXPECT_TRUE(icon);
    EXPECT_NEAR(number->getPositionY(), boss->getPositionY() + 200, 1.0);
    // When the hurt animation ends the update plays the idle loop again.
    for (int i = 0; i < 120 && editor::timelineOf(boss)->getAnimationName() == "D2"; ++i) {
        frames(1);
    }
    EXPECT_EQ(editor::timelineOf(boss)->getAnimationName(), "D1");
    EXPECT_TRUE(editor::timelineOf(boss)->isLooping());
    EXPECT_TRUE(flagOf(b, "mBossIdle"));
    runUntil(now() + 1.0);
    for (auto& c : b.getChildren()) {
        auto* l = dynamic_cast<engine::BMLabel*>(c.get());
        EXPECT_FALSE(l && l->getFontName() == "rednumber.fnt");
    }
}

TEST_F(BattleTest, BossDeathSweepsAdvancesAndSavesTheMissionAndPaysFifty) {
    GameScene& b = start();
    runUntil(5.5);
    placeAllMonsters(380);
    bringBoss();
    std::vector<engine::Node*> old;
    for (auto& m : b.monsters()) {
        old.push_back(m.get());
    }
    BattleRig::setClock(b, 7);
    BattleRig::setKills(b, 4);
    logLines.clear();
    hit(640, 6);
    frames(1);
    EXPECT_EQ(logLines, (std::vector<std::string>{" ---- mBossHp = 0.000000 ---- ",
                                                  " ---- mBossHp <= 0 ---- "}));
    EXPECT_FALSE(flagOf(b, "mBossPresent"));
    EXPECT_TRUE(stateOf(b).at("mBosses").empty());
    EXPECT_EQ(b.getChildByName("BossNode"), nullptr);
    EXPECT_FLOAT_EQ(b.hud().bossBar->getPercentage(), 0);
    EXPECT_EQ(valueOf<int>(b, "mKillCount"), 0);
    EXPECT_EQ(valueOf<int>(b, "mMission"), 2);
    EXPECT_EQ(save::mission(), 2);  // at once, not only when the battle ends
    EXPECT_EQ(b.hud().missionLabel->getString(), "2");
    EXPECT_EQ(valueOf<int>(b, "mKillTarget"), 20);
    EXPECT_EQ(valueOf<int>(b, "mMonsterCount"), 3);
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), 60);
    ASSERT_EQ(b.monsters().size(), 3u);
    for (auto& m : b.monsters()) {
        EXPECT_EQ(m->getParent(), &b);
        for (engine::Node* o : old) {
            EXPECT_NE(m.get(), o);
        }
    }
    int onField = 0;
    for (auto& c : b.getChildren()) {
        auto* tree = dynamic_cast<engine::EditorNode*>(c.get());
        onField += tree && tree->getSource().rfind("xiaoguai_", 0) == 0;
    }
    EXPECT_EQ(onField, 3);  // the old ones went without dying
    auto* coin = b.getChild<engine::EditorNode>("GoldNode");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getSource(), "xiaojinbi/xiaojinbi.csb");
    EXPECT_EQ(coin->getLocalZOrder(), 50);
    EXPECT_EQ(b.gold(), 200);
    runUntil(now() + 2.0);
    EXPECT_EQ(b.getChildByName("GoldNode"), nullptr);
    EXPECT_EQ(b.gold(), 250);
    EXPECT_EQ(valueOf<int>(b, "mKillCount"), 0);
}

// The first boss died of one hit, so it never played its hurt animation: the next boss must
// still wait one frame before it can be hit.
TEST_F(BattleTest, ANewBossIsNotHitInTheFrameItAppears) {
    GameScene& b = start();
    runUntil(5.5);
    placeAllMonsters(380);
    bringBoss();
    hit(640, 6);
    frames(1);
    ASSERT_EQ(valueOf<int>(b, "mMission"), 2);
    ASSERT_FALSE(flagOf(b, "mBossPresent"));
    placeAllMonsters(380);
    BattleRig::killTargetReached(b);
    hit(640, 1);  // checked in the frame that brings the second boss
    frames(1);
    ASSERT_TRUE(flagOf(b, "mBossPresent"));
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHp"), valueOf<float>(b, "mBossHpMax"));
    hit(640, 1);
    frames(1);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHp"), valueOf<float>(b, "mBossHpMax") - 1);
}

// The clock a boss death sets is shown at once, also while automatic fire holds the clock.
TEST_F(BattleTest, TheCountdownShowsTheNewTimeAsSoonAsTheBossDies) {
    GameScene& b = start();
    runUntil(5.5);
    placeAllMonsters(380);
    bringBoss();
    BattleRig::setAutoAttacking(b, true);
    hit(640, 6);
    frames(1);
    ASSERT_EQ(valueOf<int>(b, "mTimeLeft"), 60);
    EXPECT_EQ(b.hud().countdownLabel->getString(), "60");
}

TEST_F(BattleTest, TheMissionStopsAtTheIntMaximum) {
    save::setMission(INT_MAX);
    GameScene& b = start();
    runUntil(5.5);
    placeAllMonsters(380);
    bringBoss();
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHpMax"), 500);
    hit(640, 500);
    frames(1);
    EXPECT_FALSE(flagOf(b, "mBossPresent"));
    EXPECT_EQ(valueOf<int>(b, "mMission"), INT_MAX);
    EXPECT_EQ(save::mission(), INT_MAX);
    EXPECT_EQ(valueOf<int>(b, "mKillTarget"), 80);
}

}  // namespace
