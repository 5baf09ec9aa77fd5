// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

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

namespace {

struct CannonCase {
    int p0, p1, p2, p4;
    float damage;
};

class CannonDamage : public BattleTest, public ::testing::WithParamInterface<CannonCase> {};

// Critical or not, a shell carries the same damage while part levels stay within 30.
TEST_P(CannonDamage, FollowsPartLevels) {
    const CannonCase& c = GetParam();
    save::setPartsLevel(0, c.p0);
    save::setPartsLevel(1, c.p1);
    save::setPartsLevel(2, c.p2);
    save::setPartsLevel(4, c.p4);
    GameScene& b = start();
    stopBattle();  // keep the hits in mHits
    int criticals = 0;
    for (int shot = 0; shot < 40; ++shot) {
        b.fire();
        b.fireFinish();
    }
    ASSERT_EQ(hitsOf(b).size(), 40u);
    for (const Hit& h : hitsOf(b)) {
        EXPECT_FLOAT_EQ(h.damage, c.damage);
        EXPECT_GE(h.x, 300);
        EXPECT_LE(h.x, 900);
        criticals += h.critical == 1.0f;
    }
    if (c.p0 == 0) {
        EXPECT_EQ(criticals, 0);
    } else {
        EXPECT_GT(criticals, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, CannonDamage,
                         ::testing::Values(CannonCase{0, 0, 0, 0, 1}, CannonCase{0, 0, 3, 5, 4},
                                           CannonCase{30, 30, 3, 5, 4}));

TEST_F(BattleTest, CannonCoolsDownForHalfASecond) {
    GameScene& b = start();
    stopBattle();
    b.fire();
    EXPECT_FALSE(flagOf(b, "mCannonReady"));
    EXPECT_EQ(b.hud().cannonTimeline->getAnimationName(), "D1");
    b.fire();
    frames(29);
    b.fire();
    EXPECT_EQ(hitsOf(b).size(), 1u);
    frames(1);
    EXPECT_TRUE(flagOf(b, "mCannonReady"));
    EXPECT_EQ(b.hud().cannonTimeline->getAnimationName(), "D2");
    b.fire();
    EXPECT_EQ(hitsOf(b).size(), 2u);
}

TEST_F(BattleTest, ManualShotsWearAndCount) {
    GameScene& b = start();
    b.fire();
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 100 - 0.4f);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mShotCount"), 1);
    frames(1);
    EXPECT_EQ(b.hud().durabilityLabel->getString(), "99%");
    EXPECT_FLOAT_EQ(b.hud().durabilityBar->getPercentage(), 99.6f);
    bringBoss();
    runUntil(now() + 0.5);
    ASSERT_TRUE(flagOf(b, "mCannonReady"));
    float before = valueOf<float>(b, "mDurability");
    b.fire();
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), before - 0.8f);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mShotCount"), 2);
}

TEST_F(BattleTest, BarTurnsRedAtFiftyAndStaysRed) {
    save::setDurability(50.3f);
    GameScene& b = start();
    EXPECT_EQ(b.hud().durabilityBar->getImageName(), "gamescene/greenbar.png");
    b.fire();
    EXPECT_LE(valueOf<float>(b, "mDurability"), 50);
    EXPECT_EQ(b.hud().durabilityBar->getImageName(), "gamescene/redbar.png");
    BattleRig::setDurability(b, 100);  // what a repair does to the number
    frames(40);
    EXPECT_FLOAT_EQ(b.hud().durabilityBar->getPercentage(), 100);
    EXPECT_EQ(b.hud().durabilityBar->getImageName(), "gamescene/redbar.png");
}

// The drops of a shot come after its impact x and critical draws, the part's after the
// skin's (and the skin kind's own draw); every drop is in the store at once.
TEST_F(BattleTest, ShotsDropSkinPiecesAndSparePartsIntoTheStore) {
    GameScene& b = start();
    stopBattle();
    auto copy = engine::randomEngine();
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(copy); };
    std::array<int, 26> skins{};
    std::array<int, 5> parts{};
    int skinDrops = 0;
    for (int shot = 0; shot < 300; ++shot) {
        draw(300, 900);
        draw(100, 100);
        if (draw(1, 15) == 15) {
            ++skins[draw(0, 25)];
            ++skinDrops;
        }
        if (draw(1, 15) == 15) {
            ++parts[draw(0, 4)];
        }
        b.fire();
        b.fireFinish();
    }
    ASSERT_GT(skinDrops, 0);
    for (int k = 0; k < 26; ++k) {
        EXPECT_EQ(save::skinAmount(k), skins[k]) << k;
    }
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(save::partsAmount(p), parts[p]) << p;
    }
    int pictures = 0;
    for (auto& c : b.getChildren()) {
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get());
            s && s->getImageName() == "gamescene/skinframe.png") {
            ++pictures;
            EXPECT_FLOAT_EQ(s->getPositionX(), 640);
            EXPECT_FLOAT_EQ(s->getPositionY(), 80);
            EXPECT_EQ(s->getLocalZOrder(), 50);
        }
    }
    EXPECT_EQ(pictures, skinDrops);
    frames(60);
    for (auto& c : b.getChildren()) {
        auto* s = dynamic_cast<engine::Sprite*>(c.get());
        EXPECT_FALSE(s && s->getImageName() == "gamescene/skinframe.png");
    }
}

// Counts the shots fired from now until `frames` frames have run.
int countShots(GameScene& b, int frameCount, auto frames) {
    int shots = 0;
    bool ready = flagOf(b, "mCannonReady");
    for (int i = 0; i < frameCount; ++i) {
        frames(1);
        if (ready && !flagOf(b, "mCannonReady")) {
            ++shots;
        }
        ready = flagOf(b, "mCannonReady");
    }
    return shots;
}

TEST_F(BattleTest, BoughtAutoAttackFiresThirtyOneShotsWithoutWearAndHoldsTheClock) {
    GameScene& b = start();
    runUntil(5.5);
    BattleRig::setKillTarget(b, 1000);  // no boss: its death would reset the clock
    float durability = valueOf<float>(b, "mDurability");
    int clock = valueOf<int>(b, "mTimeLeft");
    BattleRig::buyAutoAttack(b);
    auto step = [](int n) { frames(n); };
    int shots = countShots(b, 1, step);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(flagOf(b, "mAutoAttacking"));
    auto* tip = b.getChild<engine::Sprite>("AutoAttackTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getImageName(), "gamescene/autoattacktip_1.png");
    EXPECT_FLOAT_EQ(tip->getPositionY(), 648);
    shots += countShots(b, 31 * 30 + 5, step);
    EXPECT_EQ(shots, 31);
    EXPECT_FALSE(flagOf(b, "mAutoAttacking"));
    EXPECT_FALSE(flagOf(b, "mAutoAttackBought"));
    EXPECT_EQ(b.getChildByName("AutoAttackTip"), nullptr);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), durability);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mShotCount"), 0);
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), clock);
    EXPECT_EQ(countShots(b, 120, step), 0);
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), clock - 2);
}

}  // namespace
