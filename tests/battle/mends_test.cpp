// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"

using battle_test::BattleRig;
using battle_test::BattleTest;
using battle_test::flagOf;
using battle_test::hitsOf;
using battle_test::stateOf;
using battle_test::valueOf;
using engine::Node;

namespace {

// A monster whose hurt number is still rising when a boss death sweeps the field: its
// death steps still run, count the kill and pay, and touch nothing of the new field.
TEST_F(BattleTest, SweptMonsterFinishesItsDeathSafely) {
    GameScene& b = start();
    placeAllMonsters(380);
    placeMonster(0, 640);
    bringBoss();
    hit(640, 6);  // kills the monster and the boss in one pass
    frames(1);
    ASSERT_EQ(valueOf<int>(b, "mMission"), 2);
    std::vector<engine::Node*> field;
    for (auto& m : b.monsters()) {
        field.push_back(m.get());
    }
    runUntil(now() + 0.8);
    EXPECT_EQ(valueOf<int>(b, "mKillCount"), 1);
    ASSERT_EQ(b.monsters().size(), 3u);
    for (size_t i = 0; i < field.size(); ++i) {
        EXPECT_EQ(b.monsters()[i].get(), field[i]);
        EXPECT_EQ(field[i]->getParent(), &b);
    }
    runUntil(now() + 1.5);
    EXPECT_EQ(b.gold(), 200 + 10 + 50);
}

// Hits after a boss death in the same frame find the field the death left: the new
// monsters, and no boss.
TEST_F(BattleTest, HitsAfterABossDeathInTheSameFrameSeeTheNewField) {
    GameScene& b = start();
    placeAllMonsters(380);
    bringBoss();
    const float later[] = {380, 530, 680, 830};
    hit(640, 6);
    for (float x : later) {
        hit(x, 6);
    }
    frames(1);
    EXPECT_EQ(valueOf<int>(b, "mMission"), 2);
    EXPECT_FALSE(flagOf(b, "mBossPresent"));
    ASSERT_EQ(b.monsters().size(), 3u);
    int deaths = 0;
    for (auto& m : b.monsters()) {
        for (float x : later) {
            deaths += std::fabs(x - m->getPositionX()) <= 75;
        }
    }
    ASSERT_GT(deaths, 0);
    runUntil(now() + 2.0);
    EXPECT_EQ(valueOf<int>(b, "mKillCount"), deaths);
    EXPECT_EQ(b.gold(), 200 + 10 * deaths + 50);
    EXPECT_EQ(valueOf<int>(b, "mMission"), 2);
    EXPECT_EQ(save::mission(), 2);
}

// The first seed whose first bullet of hero 3 (drawn after the three monsters) aims at
// x < 509, a flight of more than 2 s from x = 1310.
std::uint32_t seedForALateRightHandBullet() {
    for (std::uint32_t s = 1;; ++s) {
        std::mt19937 e(s);
        auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(e); };
        for (int m = 0; m < 3; ++m) {
            draw(1, 10);
            draw(380, 880);
            draw(290, 320);
        }
        if (draw(-200, 200) < -131) {
            return s;
        }
    }
}

// A volley whose last bullet lands after the next volley has thrown: the clean-up that
// bullet starts must not take the next volley's bullets out of the air.
TEST_F(BattleTest, CleanUpOfOneVolleyLeavesTheNextVolleysBulletsFlying) {
    engine::seedRandom(seedForALateRightHandBullet());
    save::setHeroOwned(3, true);
    GameScene& b = start();
    placeAllMonsters(380);
    runUntil(7.0);
    // Hero 0 joins between the two volleys, as a purchase would make it.
    save::setHeroOwned(0, true);
    b.loadData();
    runUntil(8.0);
    Node* first = b.getChildByName("SkillNode_4");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(editor::timelineOf(first)->getAnimationName(), "D1");  // still flying
    runUntil(10.0);
    ASSERT_EQ(countChildren("SkillNode_1"), 1);
    ASSERT_EQ(countChildren("SkillNode_4"), 2);
    stopBattle();  // keep the hits of the second volley in mHits
    runUntil(10.2);
    // The first volley's clean-up has run: its bullet is gone, the new ones fly on.
    EXPECT_FALSE(b.isScheduled("skillFinish"));
    EXPECT_EQ(countChildren("SkillNode_4"), 1);
    EXPECT_EQ(countChildren("SkillNode_1"), 1);
    runUntil(12.5);
    ASSERT_EQ(hitsOf(b).size(), 2u);
    for (const Hit& h : hitsOf(b)) {
        EXPECT_GE(h.x, 440);
        EXPECT_LE(h.x, 840);
    }
}

// Every impact makes its hit from its own bullet, wherever that bullet landed.
TEST_F(BattleTest, EachImpactUsesItsOwnBullet) {
    for (int hero = 0; hero < 6; ++hero) {
        save::setHeroOwned(hero, true);
    }
    GameScene& b = start();
    runUntil(6.0);
    stopBattle();
    for (int n = 1; n <= 6; ++n) {
        ASSERT_NE(b.getChildByName("SkillNode_" + std::to_string(n)), nullptr);
    }
    runUntil(8.3);
    ASSERT_EQ(hitsOf(b).size(), 6u);
    std::vector<float> landed;
    for (auto& c : b.getChildren()) {
        if (c->getName().rfind("SkillNode_", 0) == 0) {
            landed.push_back(c->getPositionX());
        }
    }
    std::vector<float> hitXs;
    for (const Hit& h : hitsOf(b)) {
        hitXs.push_back(h.x);
    }
    std::sort(landed.begin(), landed.end());
    std::sort(hitXs.begin(), hitXs.end());
    EXPECT_EQ(landed, hitXs);
}

}  // namespace
