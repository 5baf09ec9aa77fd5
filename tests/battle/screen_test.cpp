// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "title/GameLoadLayer.h"

using battle_test::BattleRig;
using battle_test::BattleTest;
using battle_test::stateOf;
using battle_test::valueOf;

namespace {

struct Placed {
    const engine::Node* node;
    float x, y;
    int z;
};

TEST_F(BattleTest, ScreenNodesStandWhereTheLayoutPutsThem) {
    GameScene& b = start();
    const Placed placed[] = {
        {b.hud().overlay, 640, 360, 99},
        {b.hud().bg, 640, 360, 1},
        {b.hud().frame, 640, 360, 1},
        {b.hud().goldLabel, 390, 685, 4},
        {b.hud().cannon, 640, 60, 3},
        {b.hud().countdownIcon, 215, 680, 3},
        {b.hud().countdownLabel, 250, 670, 3},
        {b.hud().autoAttackIcon, 320, 72, 3},
        {b.hud().repairIcon, 960, 72, 3},
        {b.hud().missionLabel, 5 * 1280.0f / 6 - 145, 685, 4},
        {b.hud().bossBarBg, 640, 680, 3},
        {b.hud().bossBar, 640, 695, 3},
        {b.hud().durabilityBarBg, 640, 275, 3},
        {b.hud().durabilityBar, 640, 275, 3},
        {b.hud().damageIcon, 640, 225, 3},
        {b.hud().durabilityLabel, 610, 210, 3},
        {b.getChildByName("GameLoadLayer"), 0, 0, 20},
        {b.getChildByName("Up"), 640, 150, 4},
        {b.getChildByName("Left"), 415, 65, 4},
        {b.getChildByName("Right"), 865, 65, 4},
        {b.getChildByName("HeroNode_1"), 70, 290, 2},
        {b.getChildByName("HeroNode_2"), 70, 440, 3},
        {b.getChildByName("HeroNode_3"), 70, 560, 2},
        {b.getChildByName("HeroNode_4"), 1210, 290, 4},
        {b.getChildByName("HeroNode_5"), 1210, 440, 3},
        {b.getChildByName("HeroNode_6"), 1210, 560, 2},
    };
    for (const Placed& p : placed) {
        ASSERT_NE(p.node, nullptr);
        EXPECT_EQ(p.node->getParent(), &b);
        EXPECT_FLOAT_EQ(p.node->getPositionX(), p.x) << p.node->className();
        EXPECT_FLOAT_EQ(p.node->getPositionY(), p.y) << p.node->className();
        EXPECT_EQ(p.node->getLocalZOrder(), p.z) << p.node->className();
    }
    EXPECT_FALSE(b.hud().overlay->isVisible());
    EXPECT_NEAR(b.hud().missionLabel->getPositionX(), 921.67, 0.01);
    EXPECT_EQ(b.hud().goldLabel->getFontName(), "gameyellownumber.fnt");
    EXPECT_EQ(b.hud().bossBar->getImageName(), "gamescene/bossbar.png");
    EXPECT_FLOAT_EQ(b.hud().bossBar->getPercentage(), 0);
    EXPECT_EQ(b.hud().cannon->getSource(), "B/sheji2.csb");
    EXPECT_EQ(b.hud().cannonTimeline->getAnimationName(), "D2");
    for (int n = 1; n <= 6; ++n) {
        auto* hero = b.getChild<engine::EditorNode>("HeroNode_" + std::to_string(n));
        EXPECT_FLOAT_EQ(hero->getScaleX(), n > 3 ? -1.0f : 1.0f);
        ASSERT_NE(editor::timelineOf(hero), nullptr);
        EXPECT_EQ(editor::timelineOf(hero)->getAnimationName(), "D1");
    }
    auto* cover = b.getChild<GameLoadLayer>("GameLoadLayer");
    ASSERT_NE(cover, nullptr);
    auto* picture = cover->getChildByTag(1);
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 640);
    EXPECT_FLOAT_EQ(picture->getPositionY(), 360);
    EXPECT_TRUE(editor::timelineOf(picture)->isLooping());
    EXPECT_EQ(editor::timelineOf(picture)->getAnimationName(), "D1");
}

TEST_F(BattleTest, FirstFrameShowsGoldAndDurability) {
    GameScene& b = start();
    frames(1);
    EXPECT_EQ(b.hud().goldLabel->getString(), "200");
    EXPECT_EQ(b.hud().durabilityLabel->getString(), "100%");
    EXPECT_FLOAT_EQ(b.hud().durabilityBar->getPercentage(), 100);
}

struct BarCase {
    float durability;
    const char* image;
};

class DurabilityBarAtSetUp : public BattleTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(DurabilityBarAtSetUp, RedFromFiftyDown) {
    save::setDurability(GetParam().durability);
    GameScene& b = start();
    EXPECT_EQ(b.hud().durabilityBar->getImageName(), GetParam().image);
}

INSTANTIATE_TEST_SUITE_P(Bars, DurabilityBarAtSetUp,
                         ::testing::Values(BarCase{50.0f, "gamescene/redbar.png"},
                                           BarCase{50.5f, "gamescene/greenbar.png"}));

TEST_F(BattleTest, BackgroundSwaysBetween279And1001) {
    GameScene& b = start();
    runUntil(5.5);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 3000; ++i) {
        frames(1);
        float x = b.hud().bg->getPositionX();
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_FLOAT_EQ(lo, 279);
    EXPECT_FLOAT_EQ(hi, 1001);
}

TEST_F(BattleTest, BackgroundPictureChangesEvery120Seconds) {
    GameScene& b = start();
    BattleRig::setClock(b, 1000);  // keep the battle running past the change
    runUntil(120 - 1.0 / 60);
    EXPECT_EQ(b.hud().bg->getImageName(), "gamescene/gamebg_1.png");
    // The one draw of the change is the next one of the shared engine.
    auto state = engine::randomEngine();
    int expected = std::uniform_int_distribution<int>(1, 5)(state);
    runUntil(120);
    EXPECT_EQ(b.hud().bg->getImageName(), "gamescene/gamebg_" + std::to_string(expected) + ".png");
}

TEST_F(BattleTest, ArrowHintsPulseEveryTenFrames) {
    GameScene& b = start();
    auto* up = b.getChildByName("Up");
    frames(9);
    EXPECT_FLOAT_EQ(up->getScaleX(), 1.0f);
    frames(1);
    EXPECT_EQ(valueOf<int>(b, "mArrowBig"), 1);
    EXPECT_FLOAT_EQ(up->getScaleX(), 1.0f);
    frames(10);
    EXPECT_EQ(valueOf<int>(b, "mArrowBig"), 0);
    for (const char* name : {"Up", "Left", "Right"}) {
        EXPECT_FLOAT_EQ(b.getChildByName(name)->getScaleX(), 0.8f) << name;
    }
    frames(10);
    EXPECT_FLOAT_EQ(up->getScaleX(), 1.0f);
}

}  // namespace
