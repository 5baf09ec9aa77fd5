// SPDX-License-Identifier: MIT
#include "battle/KeyFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace battle_test {
namespace {

std::string labelText(const GameScene& b, const char* name) {
    auto* l = b.getChild<engine::Label>(name);
    return l ? l->getString() : "";
}

TEST_F(BattleKeysTest, AutoFireBoxWithTooLittleGoldStaysOpenAndShowsTheTip) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 799);
    BattleRig::openBuyBox(b, 1, 0);
    EXPECT_EQ(labelText(b, "PropName"), "自动攻击.");
    EXPECT_EQ(labelText(b, "PropPrice"), "800");
    EXPECT_EQ(b.getChild<engine::Sprite>("BuyBox")->getImageName(), "buybox_4.png");
    EXPECT_FLOAT_EQ(b.getChildByName("BuyCase")->getPositionX(), 640 - 98);
    tap(key::kEnter);
    EXPECT_TRUE(stateOf(b)["mBuyBoxShown"]);
    EXPECT_EQ(b.gold(), 799);
    EXPECT_EQ(labelText(b, "LackGoldLabel"), "不足800金币!");
    EXPECT_EQ(valueOf<int>(b, "mBuyCursor"), 0);
    EXPECT_FALSE(flagOf(b, "mAutoAttackBought"));
}

TEST_F(BattleKeysTest, HeroJoinsForExactlyItsPrice) {
    save::setHeroOwned(0, true);
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 2500);
    BattleRig::openBuyBox(b, 2, 1);
    EXPECT_EQ(labelText(b, "PropName"), "基沃.");
    EXPECT_EQ(labelText(b, "PropPrice"), "2500");
    EXPECT_FALSE(b.getChildByName("HeroNode_2")->isVisible());
    tap(key::kEnter);
    EXPECT_EQ(b.gold(), 0);
    EXPECT_EQ(save::gold(-1), 0);
    EXPECT_TRUE(save::heroOwned(1));
    EXPECT_TRUE(heroOwned(b, 1));
    EXPECT_TRUE(b.getChildByName("HeroNode_2")->isVisible());  // in the line at once
    EXPECT_FALSE(stateOf(b)["mBuyBoxShown"]);
    EXPECT_TRUE(stateOf(b)["mRunning"]);
    ASSERT_NE(b.getChildByName("CallBackTip"), nullptr);
    EXPECT_EQ(labelText(b, "CallBackTip"), "支付成功!");
    frames(60);
    EXPECT_EQ(b.getChildByName("CallBackTip"), nullptr);
}

TEST_F(BattleKeysTest, DecliningResetsTheShotCountAndTheOfferComesBack) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 900);
    BattleRig::setShots(b, 30);
    frames(1);
    ASSERT_TRUE(stateOf(b)["mBuyBoxShown"]);
    tap(key::kDpadRight);
    EXPECT_FLOAT_EQ(b.getChildByName("BuyCase")->getPositionX(), 640 + 98);
    tap(key::kEnter);  // decline
    EXPECT_FALSE(stateOf(b)["mBuyBoxShown"]);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mShotCount"), 0);
    EXPECT_EQ(valueOf<int>(b, "mBuyCursor"), 0);
    for (int shot = 0; shot < 30; ++shot) {
        EXPECT_FALSE(stateOf(b)["mBuyBoxShown"]) << shot;
        tap(key::kEnter);
        frames(30);  // the cool-down
    }
    frames(1);
    EXPECT_TRUE(stateOf(b)["mBuyBoxShown"]);
    EXPECT_EQ(valueOf<int>(b, "mBuyCursor"), 0);  // opens on the buy button
}

TEST_F(BattleKeysTest, DigitOneBuysAutoFireUnlessItRunsOrABoxIsShown) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 2000);
    tap(key::kDigit1);
    EXPECT_TRUE(flagOf(b, "mAutoAttackBought"));
    EXPECT_EQ(b.gold(), 1200);
    EXPECT_EQ(save::gold(0), 1200);
    EXPECT_TRUE(flagOf(b, "mAutoAttacking"));
    tap(key::kDigit1);  // running: ignored
    EXPECT_EQ(b.gold(), 1200);

    BattleRig::setAutoAttackBought(b, false);
    BattleRig::setAutoAttacking(b, false);
    b.showExitBox();
    tap(key::kDigit1);
    EXPECT_EQ(b.gold(), 1200);
    tap(key::kBack);
    BattleRig::setGold(b, 700);
    tap(key::kDigit1);
    EXPECT_EQ(labelText(b, "LackGoldLabel"), "不足800金币!");
    EXPECT_FALSE(flagOf(b, "mAutoAttackBought"));
}

struct RepairCase {
    float durability;
    int price;
};

class RepairPrice : public BattleKeysTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(RepairPrice, FiveGoldPerWholePointOfWear) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 1000);
    BattleRig::setDurability(b, GetParam().durability);
    tap(key::kDpadDown);
    EXPECT_EQ(valueOf<int>(b, "mNeedGold"), GetParam().price);
    EXPECT_EQ(b.gold(), 1000 - GetParam().price);
    EXPECT_EQ(save::gold(-1), 1000 - GetParam().price);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 100);
    EXPECT_EQ(labelText(b, "RepairTip"), "修理成功");
}

INSTANTIATE_TEST_SUITE_P(Durability, RepairPrice,
                         ::testing::Values(RepairCase{37.8f, 310}, RepairCase{100, 0},
                                           RepairCase{-0.5f, 500}, RepairCase{99.9f, 0},
                                           RepairCase{0.4f, 495}));

TEST_F(BattleKeysTest, DownWhileTheRepairMessageRisesDoesNothing) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 1000);
    BattleRig::setDurability(b, 50);
    tap(key::kDpadDown);
    EXPECT_EQ(b.gold(), 750);
    BattleRig::setDurability(b, 20);
    frames(30);
    tap(key::kDpadDown);
    EXPECT_EQ(b.gold(), 750);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 20);
    frames(30);  // the message has risen: Down repairs again
    EXPECT_FALSE(flagOf(b, "mRepairing"));
    tap(key::kDpadDown);
    EXPECT_EQ(b.gold(), 350);
}

TEST_F(BattleKeysTest, RepairWithoutEnoughGoldShowsTheTipAndAllowsAnotherTry) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 100);
    BattleRig::setDurability(b, 37.8f);
    tap(key::kDpadDown);
    EXPECT_EQ(labelText(b, "LackGoldLabel"), "不足310金币!");
    EXPECT_FALSE(flagOf(b, "mRepairing"));
    EXPECT_EQ(b.gold(), 100);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 37.8f);
}

TEST_F(BattleKeysTest, EnterAtWornOutDurabilityShowsTheRepairTipInsteadOfFiring) {
    GameScene& b = startPastCover();
    BattleRig::setDurability(b, 0.4f);
    tap(key::kEnter);
    tap(key::kEnter);
    EXPECT_TRUE(flagOf(b, "mCannonReady"));
    EXPECT_EQ(countChildren("RepairTip"), 2);  // one more picture per Enter
    auto* tip = b.getChild<engine::Sprite>("RepairTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getImageName(), "gamescene/repairtip.png");
    frames(60);
    EXPECT_EQ(countChildren("RepairTip"), 0);

    BattleRig::setDurability(b, 0.41f);
    tap(key::kEnter);
    EXPECT_FALSE(flagOf(b, "mCannonReady"));
    EXPECT_NEAR(valueOf<float>(b, "mDurability"), 0.01f, 1e-6);
}

}  // namespace
}  // namespace battle_test
