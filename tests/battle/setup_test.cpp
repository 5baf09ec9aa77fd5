// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <climits>

#include "battle/BattleFixture.h"
#include "battle/MissionTable.h"
#include "common/SaveKeys.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

using battle_test::BattleRig;
using battle_test::BattleTest;
using battle_test::flagOf;
using battle_test::heroOwned;
using battle_test::hitsOf;
using battle_test::stateOf;
using battle_test::valueOf;

namespace {

TEST_F(BattleTest, EmptyStoreStartsMissionOneWithDefaults) {
    GameScene& b = start();
    EXPECT_EQ(b.gold(), 200);
    EXPECT_EQ(valueOf<int>(b, "mMission"), 1);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 100.0f);
    EXPECT_EQ(valueOf<int>(b, "mKillTarget"), 10);
    EXPECT_EQ(valueOf<int>(b, "mMonsterCount"), 3);
    EXPECT_EQ(b.monsters().size(), 3u);
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), 40);
    EXPECT_TRUE(stateOf(b)["mRunning"]);
    EXPECT_TRUE(flagOf(b, "mLoading"));
    EXPECT_TRUE(flagOf(b, "mCannonReady"));
    EXPECT_EQ(valueOf<int>(b, "mAutoShotsLeft"), 30);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mBossHp"), 100.0f);
    EXPECT_FALSE(flagOf(b, "mBossPresent"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(heroOwned(b, i));
        EXPECT_FALSE(b.getChildByName("HeroNode_" + std::to_string(i + 1))->isVisible());
    }
    EXPECT_EQ(b.hud().countdownLabel->getString(), "40");
    EXPECT_EQ(b.hud().missionLabel->getString(), "1");
    EXPECT_TRUE(hitsOf(b).empty());
}

struct MissionCase {
    int mission;
    int killTarget;
    int monsters;
    int seconds;
};

class MissionSetUp : public BattleTest, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(MissionSetUp, StoredMissionSetsTheBattle) {
    const MissionCase& c = GetParam();
    save::setMission(c.mission);
    GameScene& b = start();
    EXPECT_EQ(valueOf<int>(b, "mMission"), c.mission);
    EXPECT_EQ(valueOf<int>(b, "mKillTarget"), c.killTarget);
    EXPECT_EQ(valueOf<int>(b, "mMonsterCount"), c.monsters);
    EXPECT_EQ(b.monsters().size(), static_cast<size_t>(c.monsters));
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), c.seconds);
    EXPECT_EQ(b.hud().countdownLabel->getString(), std::to_string(c.seconds));
}

INSTANTIATE_TEST_SUITE_P(Rows, MissionSetUp,
                         ::testing::Values(MissionCase{1, 10, 3, 40}, MissionCase{2, 20, 3, 40},
                                           MissionCase{3, 30, 5, 80}, MissionCase{8, 80, 7, 145},
                                           MissionCase{9, 80, 9, 150}));

// The table against the rule it encodes, both columns, over a long run of missions.
TEST(MissionTable, BothColumnsFollowTheRules) {
    for (int m = 1; m <= 60; ++m) {
        int kill = m < 8 ? 10 * m : 80;
        int monsters = m <= 2 ? 3 : m <= 4 ? 5 : m <= 8 ? 7 : 9;
        int setUp = m <= 2 ? 40 : m <= 4 ? 5 * m + 65 : m <= 8 ? 10 * m + 65 : 150;
        int afterBoss = m <= 2 ? 60 : m <= 4 ? 5 * m + 65 : m <= 8 ? 10 * m + 65 : 150;
        auto s = battle::missionNumbers(m, battle::MissionStart::SetUp);
        auto a = battle::missionNumbers(m, battle::MissionStart::AfterBossKill);
        EXPECT_EQ(s.killTarget, kill) << m;
        EXPECT_EQ(a.killTarget, kill) << m;
        EXPECT_EQ(s.monsterCount, monsters) << m;
        EXPECT_EQ(a.monsterCount, monsters) << m;
        EXPECT_EQ(s.seconds, setUp) << m;
        EXPECT_EQ(a.seconds, afterBoss) << m;
    }
}

TEST(MissionTable, BossHealthGrowsAndIsCapped) {
    // Far past the table the cap holds: 12 * m would overflow an int.
    const std::pair<int, float> cases[] = {{1, 6},     {2, 12},          {3, 18},
                                           {4, 48},    {41, 492},        {42, 500},
                                           {100, 500}, {178956971, 500}, {INT_MAX, 500}};
    for (auto [m, hp] : cases) {
        EXPECT_FLOAT_EQ(battle::bossHealth(m), hp) << m;
    }
}

TEST_F(BattleTest, CoverHoldsTheClockForFiveAndAHalfSeconds) {
    GameScene& b = start();
    runUntil(5.5 - 1.0 / 60);
    EXPECT_TRUE(flagOf(b, "mLoading"));
    EXPECT_NE(b.getChildByName("GameLoadLayer"), nullptr);
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), 40);
    EXPECT_EQ(b.hud().countdownLabel->getString(), "40");
    EXPECT_FLOAT_EQ(b.hud().bg->getPositionX(), 640);  // no sway under the cover
    runUntil(5.5);
    EXPECT_FALSE(flagOf(b, "mLoading"));
    EXPECT_EQ(b.getChildByName("GameLoadLayer"), nullptr);
    runUntil(6.0);
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), 39);
    EXPECT_EQ(b.hud().countdownLabel->getString(), "39");
    runUntil(10.0);
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), 35);
}

TEST_F(BattleTest, LeavingTheStageSavesGoldMissionAndDurability) {
    GameScene& b = start();
    frames(10);
    BattleRig::setGold(b, 1234);
    BattleRig::setMission(b, 5);
    BattleRig::setDurability(b, 42.5f);
    engine::director().replaceScene(engine::Scene::create());
    frames(1);
    EXPECT_EQ(save::gold(0), 1234);
    EXPECT_EQ(save::mission(), 5);
    EXPECT_FLOAT_EQ(save::durability(), 42.5f);
}

TEST_F(BattleTest, OwnedHeroesShowAndTheLastOwnedSkinWins) {
    save::setHeroOwned(2, true);
    save::setSkinOwned(1, 1, true);
    save::setSkinOwned(1, 3, true);
    GameScene& b = start();
    EXPECT_TRUE(heroOwned(b, 2));
    EXPECT_TRUE(b.getChildByName("HeroNode_3")->isVisible());
    auto* kivo = b.getChild<engine::EditorNode>("HeroNode_2");
    ASSERT_NE(kivo, nullptr);
    EXPECT_EQ(kivo->getSource(), "kivo/kivo5/kivo5.csb");
    EXPECT_TRUE(kivo->isVisible());  // a skin shows even for a hero not owned
    EXPECT_FLOAT_EQ(kivo->getPositionX(), 70);
    EXPECT_FLOAT_EQ(kivo->getPositionY(), 360 + 80);
    EXPECT_EQ(kivo->getLocalZOrder(), 2);
    EXPECT_EQ(countChildren("HeroNode_2"), 1);
    EXPECT_EQ(b.getChild<engine::EditorNode>("HeroNode_1")->getSource(), "ralen/ralen1/ralen1.csb");
}

}  // namespace
