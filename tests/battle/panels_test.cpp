// SPDX-License-Identifier: MIT
#include "battle/KeyFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/Sprite.h"
#include "panels/HeroLayer.h"
#include "panels/MainWeaponLayer.h"
#include "panels/SkinLayer.h"

namespace battle_test {
namespace {

struct PanelCase {
    const char* name;
    int key;
    const char* node;
    float startX, startY;
};

class BattlePanel : public BattleKeysTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(BattlePanel, SlidesInOverTheStoppedBattleAndOutAgain) {
    const auto& c = GetParam();
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 1234);
    tap(c.key);
    engine::Node* panel = b.getChildByName(c.node);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 100);
    EXPECT_FALSE(stateOf(b)["mRunning"]);
    EXPECT_TRUE(stateOf(b)["mLayerMoving"]);
    EXPECT_TRUE(b.hud().overlay->isVisible());
    EXPECT_EQ(save::gold(0), 1234);  // the panels spend the stored gold
    EXPECT_NEAR(panel->getPositionX(), c.startX, 30);
    EXPECT_NEAR(panel->getPositionY(), c.startY, 30);
    frames(60);
    EXPECT_FALSE(stateOf(b)["mLayerMoving"]);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(stateOf(b)["mWeaponPanelOpen"] || stateOf(b)["mHeroPanelOpen"] ||
                stateOf(b)["mSkinPanelOpen"]);
    tap(key::kBack);
    EXPECT_TRUE(stateOf(b)["mLayerMoving"]);
    EXPECT_FALSE(b.hud().overlay->isVisible());
    frames(60);
    EXPECT_EQ(b.getChildByName(c.node), nullptr);
    EXPECT_TRUE(stateOf(b)["mRunning"]);
    EXPECT_FALSE(stateOf(b)["mLayerMoving"]);
    EXPECT_FALSE(stateOf(b)["mWeaponPanelOpen"] || stateOf(b)["mHeroPanelOpen"] ||
                 stateOf(b)["mSkinPanelOpen"]);
    for (const char* name : {"MainWeaponLayer", "HeroLayer", "SkinLayer"}) {
        EXPECT_EQ(b.getChildByName(name), nullptr) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, BattlePanel,
    ::testing::Values(PanelCase{"weapon", key::kDpadUp, "MainWeaponLayer", -1280, 0},
                      PanelCase{"hero", key::kDpadLeft, "HeroLayer", 0, 720},
                      PanelCase{"skin", key::kDpadRight, "SkinLayer", 1280, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleKeysTest, KeysDuringASlideAreIgnored) {
    GameScene& b = startPastCover();
    tap(key::kDpadUp);
    frames(10);
    tap(key::kBack);  // would slide it out again
    frames(50);
    EXPECT_TRUE(stateOf(b)["mWeaponPanelOpen"]);
    EXPECT_NE(b.getChildByName("MainWeaponLayer"), nullptr);
    tap(key::kBack);
    frames(10);
    tap(key::kDpadLeft);  // would open the hero panel
    frames(50);
    EXPECT_EQ(b.getChildByName("HeroLayer"), nullptr);
    EXPECT_TRUE(stateOf(b)["mRunning"]);
}

TEST_F(BattleKeysTest, BackWithTheHeroPanelsBoxOpenClosesOnlyTheBox) {
    GameScene& b = startPastCover();
    tap(key::kDpadLeft);
    frames(60);
    ASSERT_TRUE(stateOf(b)["mHeroPanelOpen"]);
    HeroLayer* panel = b.getChild<HeroLayer>("HeroLayer");
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->mHeroState[panel->mSelectHero]);
    EXPECT_TRUE(panel->hasHost());
    tap(key::kEnter);  // a locked hero: the unlock box
    ASSERT_TRUE(panel->mBuyBoxShown);
    tap(key::kBack);
    EXPECT_FALSE(panel->mBuyBoxShown);
    EXPECT_TRUE(stateOf(b)["mHeroPanelOpen"]);
    EXPECT_FALSE(stateOf(b)["mLayerMoving"]);
    tap(key::kBack);
    EXPECT_TRUE(stateOf(b)["mLayerMoving"]);
    frames(60);
    EXPECT_EQ(b.getChildByName("HeroLayer"), nullptr);
}

TEST_F(BattleKeysTest, AHeroUnlockedInThePanelJoinsTheLineAtOnce) {
    save::setGold(3000);
    GameScene& b = startPastCover();
    ASSERT_FALSE(b.getChildByName("HeroNode_1")->isVisible());
    tap(key::kDpadLeft);
    frames(60);
    tap(key::kEnter);  // the unlock box for hero 0
    tap(key::kEnter);  // buy
    EXPECT_TRUE(save::heroOwned(0));
    EXPECT_TRUE(heroOwned(b, 0));
    EXPECT_TRUE(b.getChildByName("HeroNode_1")->isVisible());
    EXPECT_EQ(b.gold(), 500);
}

TEST_F(BattleKeysTest, GoldGainedBeforeAPanelOpensIsStillThereAfterEnterInIt) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 1234);  // coins picked up: in memory only
    tap(key::kDpadUp);
    frames(60);
    tap(key::kEnter);  // upgrades with spare pieces, not gold
    EXPECT_EQ(b.gold(), 1234);
    tap(key::kBack);
    frames(60);
    BattleRig::setGold(b, 777);
    tap(key::kDpadRight);
    frames(60);
    tap(key::kEnter);
    EXPECT_EQ(b.gold(), save::gold(0));  // whatever the skin panel spent, from 777
    EXPECT_LE(b.gold(), 777);
}

TEST_F(BattleKeysTest, DigitOneBuysNothingWhileAPanelIsOpen) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 5000);
    tap(key::kDpadRight);
    frames(60);
    tap(key::kDigit1);
    EXPECT_FALSE(flagOf(b, "mAutoAttackBought"));
}

}  // namespace
}  // namespace battle_test
