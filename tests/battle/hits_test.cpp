// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Sprite.h"

using battle_test::BattleRig;
using battle_test::BattleTest;
using battle_test::hitsOf;
using battle_test::stateOf;
using battle_test::valueOf;

namespace {

bool dying(const engine::Node& monster) {
    auto* t = editor::timelineOf(&monster);
    return t && t->getAnimationName() == "D2";
}

TEST_F(BattleTest, AHitKillsMonstersWithinSeventyFiveUnitsInX) {
    GameScene& b = start();
    placeMonster(0, 565, 290);
    placeMonster(1, 715, 320);
    placeMonster(2, 564.9f, 300);
    std::vector<engine::Node*> before;
    for (auto& m : b.monsters()) {
        before.push_back(m.get());
    }
    hit(640);
    frames(1);
    EXPECT_TRUE(hitsOf(b).empty());
    EXPECT_TRUE(dying(*before[0]));
    EXPECT_TRUE(dying(*before[1]));
    EXPECT_FALSE(dying(*before[2]));
    // They stay on the field until their hurt numbers have risen.
    EXPECT_EQ(b.monsters().size(), 3u);
    EXPECT_EQ(valueOf<int>(b, "mKillCount"), 0);
    runUntil(now() + 0.75);
    EXPECT_EQ(valueOf<int>(b, "mKillCount"), 2);
    ASSERT_EQ(b.monsters().size(), 3u);
    EXPECT_EQ(b.monsters()[0].get(), before[2]);  // the survivor, then two replacements
    EXPECT_EQ(before[2]->getParent(), &b);
    runUntil(now() + 0.3);
    EXPECT_EQ(b.gold(), 220);
}

TEST_F(BattleTest, TwoHitsOnOneMonsterWithinItsDeathPayTwiceAndCountTwice) {
    GameScene& b = start();
    placeAllMonsters(400);
    placeMonster(0, 800);
    engine::Node* target = b.monsters()[0].get();
    hit(800);
    frames(1);
    runUntil(now() + 0.4);
    ASSERT_EQ(b.monsters()[0].get(), target);  // still on the field, still hittable
    hit(790);
    frames(1);
    runUntil(now() + 1.5);
    EXPECT_EQ(valueOf<int>(b, "mKillCount"), 2);
    EXPECT_EQ(b.gold(), 220);
    // Only the first death to finish replaces it.
    EXPECT_EQ(b.monsters().size(), 3u);
    for (auto& m : b.monsters()) {
        EXPECT_NE(m.get(), target);
    }
}

TEST_F(BattleTest, ADeathShowsANumberAndACoinThatPaysAtTheCounter) {
    GameScene& b = start();
    placeAllMonsters(400);
    placeMonster(0, 700, 300);
    // The draws of the death: the shown number, then the one-in-six doubled look.
    auto copy = engine::randomEngine();
    int number = std::uniform_int_distribution<int>(100, 150)(copy);
    int s = std::uniform_int_distribution<int>(0, 5)(copy);
    size_t childrenBefore = b.getChildren().size();
    hit(700);
    frames(1);
    engine::BMLabel* label = nullptr;
    engine::Sprite* coin = nullptr;
    engine::Sprite* icon = nullptr;
    for (auto& c : b.getChildren()) {
        if (auto* l = dynamic_cast<engine::BMLabel*>(c.get());
            l && l->getString() == std::to_string(number)) {
            label = l;
        }
        if (auto* sp = dynamic_cast<engine::Sprite*>(c.get())) {
            if (sp->getImageName() == "gamescene/goldicon.png") {
                coin = sp;
            }
            if (sp->getImageName() == "gamescene/doubleicon.png") {
                icon = sp;
            }
        }
    }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(label->getFontName(), s == 5 ? "doublenumber.fnt" : "hurtnumber.fnt");
    EXPECT_EQ(icon != nullptr, s == 5);
    EXPECT_EQ(b.getChildren().size(), childrenBefore + (s == 5 ? 3 : 2));
    EXPECT_EQ(label->getLocalZOrder(), 3);
    EXPECT_EQ(coin->getLocalZOrder(), 10);
    runUntil(now() + 0.75);
    EXPECT_EQ(b.getChildren().size(), childrenBefore + 1);  // the coin still flies
    EXPECT_EQ(b.gold(), 200);
    runUntil(now() + 0.25);
    EXPECT_EQ(b.gold(), 210);
    EXPECT_EQ(b.getChildren().size(), childrenBefore);
}

TEST_F(BattleTest, ThePendingHitsWaitWhileTheBattleIsStopped) {
    GameScene& b = start();
    placeAllMonsters(640);
    stopBattle();
    hit(640);
    frames(5);
    EXPECT_EQ(hitsOf(b).size(), 1u);
    resumeBattle();
    frames(1);
    EXPECT_TRUE(hitsOf(b).empty());
    EXPECT_TRUE(dying(*b.monsters()[0]));
}

TEST_F(BattleTest, NoOwnedHeroThrowsNothing) {
    GameScene& b = start();
    runUntil(8.5);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(b.getChildByName("SkillNode_" + std::to_string(n)), nullptr);
    }
    EXPECT_FALSE(b.isScheduled("skillFinish"));
    EXPECT_FALSE(b.isScheduled("heroFireFinish_1"));
}

struct HeroDamageCase {
    int l0, l1, l2, p4;
    float plain, critical;
};

class HeroDamage : public BattleTest, public ::testing::WithParamInterface<HeroDamageCase> {};

TEST_P(HeroDamage, FollowsWeaponLevelsAndPartFour) {
    const HeroDamageCase& c = GetParam();
    for (int hero = 0; hero < 6; ++hero) {
        save::setHeroOwned(hero, true);
        save::setHeroWeaponLevel(hero, 0, c.l0);
        save::setHeroWeaponLevel(hero, 1, c.l1);
        save::setHeroWeaponLevel(hero, 2, c.l2);
    }
    save::setPartsLevel(4, c.p4);
    GameScene& b = start();
    std::vector<Hit> hits;
    for (int volley = 0; volley < 4; ++volley) {
        runUntil(6.0 + 8 * volley);  // attacks at 4 + 8k, throws 2 s later
        stopBattle();
        runUntil(8.4 + 8 * volley);
        for (const Hit& h : hitsOf(b)) {
            hits.push_back(h);
        }
        BattleRig::dropHits(b);
        resumeBattle();
    }
    ASSERT_EQ(hits.size(), 24u);
    int criticals = 0;
    for (const Hit& h : hits) {
        EXPECT_GE(h.x, 440);
        EXPECT_LE(h.x, 840);
        if (h.critical == 1.0f) {
            ++criticals;
            EXPECT_FLOAT_EQ(h.damage, c.critical);
        } else {
            EXPECT_EQ(h.critical, 0.0f);
            EXPECT_FLOAT_EQ(h.damage, c.plain);
        }
    }
    if (c.l1 == 0) {
        EXPECT_EQ(criticals, 0);
    } else {
        EXPECT_GT(criticals, 0);
        EXPECT_LT(criticals, 24);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HeroDamage,
                         ::testing::Values(HeroDamageCase{0, 0, 0, 0, 1, 2},
                                           HeroDamageCase{3, 1, 5, 4, 6, 12}));

TEST_F(BattleTest, AVolleyAttacksThenThrowsTwoSecondsLater) {
    save::setHeroOwned(0, true);
    save::setHeroOwned(4, true);
    GameScene& b = start();
    runUntil(4.0);
    auto* ralen = b.getChildByName("HeroNode_1");
    auto* timeline = editor::timelineOf(ralen);
    EXPECT_EQ(timeline->getAnimationName(), "D2");
    EXPECT_FLOAT_EQ(timeline->getTimeSpeed(), 1.5f);
    EXPECT_TRUE(b.isScheduled("heroFireFinish_1"));
    EXPECT_TRUE(b.isScheduled("heroFireFinish_5"));
    EXPECT_FALSE(b.isScheduled("heroFireFinish_2"));
    runUntil(6.0);
    EXPECT_EQ(timeline->getAnimationName(), "D1");
    EXPECT_FLOAT_EQ(timeline->getTimeSpeed(), 1.5f);
    auto* bullet = b.getChild<engine::EditorNode>("SkillNode_1");
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getSource(), "ralenzidan/ralenzidan.csb");
    EXPECT_EQ(bullet->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(bullet->getPositionX(), 170);
    EXPECT_FLOAT_EQ(bullet->getPositionY(), 290);
    auto* pelna = b.getChild<engine::EditorNode>("SkillNode_5");
    ASSERT_NE(pelna, nullptr);
    EXPECT_EQ(pelna->getSource(), "pelnazidan/pelnazidan.csb");
    EXPECT_FLOAT_EQ(pelna->getPositionX(), 1310);  // +100 even on the right edge
    EXPECT_FLOAT_EQ(pelna->getPositionY(), 510);
    EXPECT_EQ(editor::timelineOf(pelna)->getAnimationName(), "D1");
    EXPECT_EQ(b.getChildByName("SkillNode_2"), nullptr);
}

}  // namespace
