// SPDX-License-Identifier: MIT
#include "heropanel/HeroPanelFixture.h"
#include "support/KillPoints.h"

namespace {

using heropanel_test::HeroPanelTest;
using heropanel_test::kH;
using heropanel_test::kW;

// Enter on an owned hero's weapon: the price, the gold and the level before and after.
struct UpgradeCase {
    int levelBefore;
    int goldBefore;
    bool upgraded;
    int goldAfter;
    int levelAfter;
    const char* levelText;
    const char* percentText;
    const char* priceText;
    const char* lackText;  // the not-enough-gold message, or "" for none
};

class UpgradeTest : public HeroPanelTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeTest, EnterBuysTheNextLevelWhenTheGoldIsThere) {
    const UpgradeCase& c = GetParam();
    save::setHeroOwned(2, true);
    save::setHeroWeaponLevel(2, 1, c.levelBefore);
    save::setGold(c.goldBefore);
    HeroLayer& p = open();
    showHero(2);
    p.clickDown();  // row 2: weapon 1
    p.clickEnter();
    EXPECT_EQ(save::gold(save::kGoldElsewhere), c.goldAfter);
    EXPECT_EQ(save::heroWeaponLevel(2, 1), c.levelAfter);
    EXPECT_EQ(p.mWeaponLevel[2][1], c.levelAfter);
    EXPECT_EQ(level(2), c.levelText);
    EXPECT_EQ(percent(2), c.percentText);
    EXPECT_EQ(price(2), c.priceText);
    EXPECT_EQ(lackGoldText(), c.lackText);
    EXPECT_EQ(countChildren("maxLevel"), 0);
    // Only the selected weapon moves.
    EXPECT_EQ(save::heroWeaponLevel(2, 0), 0);
    EXPECT_EQ(save::heroWeaponLevel(2, 2), 0);
    if (c.upgraded) {
        EXPECT_EQ(p.mNeedGold, c.goldBefore - c.goldAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Prices, UpgradeTest,
    ::testing::Values(UpgradeCase{0, 100, true, 70, 1, "1", "1%", "60", ""},
                      UpgradeCase{0, 30, true, 0, 1, "1", "1%", "60", ""},  // exactly enough
                      UpgradeCase{2, 89, false, 89, 2, "2", "2%", "90", "不足90金币!"},
                      UpgradeCase{29, 900, true, 0, 30, "30", "30%", "930", ""},
                      UpgradeCase{29, 899, false, 899, 29, "29", "29%", "900", "不足900金币!"}));

TEST_F(HeroPanelTest, ATopLevelWeaponShowsItsTipAndTakesNoGold) {
    save::setHeroOwned(0, true);
    save::setHeroWeaponLevel(0, 0, 29);
    save::setGold(5000);
    HeroLayer& p = open();
    p.clickEnter();
    ASSERT_EQ(save::gold(save::kGoldElsewhere), 4100);
    ASSERT_TRUE(p.maxLevel());
    p.clickEnter();
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 4100);
    EXPECT_EQ(save::heroWeaponLevel(0, 0), 30);
    EXPECT_EQ(price(1), "930");
    EXPECT_EQ(lackGoldText(), "");
    auto* tip = p.getChild<engine::Sprite>("maxLevel");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getImageName(), "herolayer/maxlevel.png");
    EXPECT_EQ(tip->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(tip->getPositionY(), 3 * kH / 4);
    runUntil(now() + 0.5);
    EXPECT_NEAR(tip->getPositionY(), 3 * kH / 4 + 25, 1);
}

TEST_F(HeroPanelTest, EachTopLevelTipGoesOneSecondAfterItsPress) {
    save::setHeroOwned(0, true);
    save::setHeroWeaponLevel(0, 2, 30);
    HeroLayer& p = open();
    p.clickUp();  // row 3
    for (int i = 0; i < 4; ++i) {
        p.clickEnter();
        EXPECT_EQ(countChildren("maxLevel"), i + 1);
        frames(10);
    }
    // 40 frames after the first press: each tip lives 60 frames from its own press.
    frames(19);
    EXPECT_EQ(countChildren("maxLevel"), 4);
    frames(1);
    EXPECT_EQ(countChildren("maxLevel"), 3);
    frames(20);
    EXPECT_EQ(countChildren("maxLevel"), 1);
    frames(10);  // 1 s after the last press
    EXPECT_EQ(countChildren("maxLevel"), 0);
}

TEST_F(HeroPanelTest, ALockedHeroOffersItselfInsteadOfAnUpgrade) {
    save::setGold(5000);
    HeroLayer& p = open();
    p.clickEnter();
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 5000);
    EXPECT_EQ(save::heroWeaponLevel(0, 0), 0);
    EXPECT_TRUE(p.mBuyBoxShown);
    EXPECT_EQ(p.mBuyCursor, 0);
    auto* tip = p.getChild<engine::Sprite>("unLock");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getImageName(), "unlock.png");
    EXPECT_EQ(tip->getLocalZOrder(), 10);
    auto* box = p.getChild<engine::Sprite>("BuyBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getImageName(), "buybox_4.png");
    EXPECT_FLOAT_EQ(box->getPositionX(), kW / 2);
    EXPECT_EQ(box->getLocalZOrder(), 3);
    auto* name = p.getChild<engine::Label>("PropName");
    auto* priceLabel = p.getChild<engine::Label>("PropPrice");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(priceLabel, nullptr);
    EXPECT_EQ(name->getString(), "解锁英雄.");
    EXPECT_EQ(priceLabel->getString(), "2500");
    EXPECT_FLOAT_EQ(name->getPositionX(), kW / 2 + 70);
    EXPECT_FLOAT_EQ(priceLabel->getPositionY(), kH / 2 + 10);
    EXPECT_EQ(name->getTextColor().r, 255);
    EXPECT_EQ(name->getTextColor().g, 0);
    auto* frame = p.getChildByName("BuyCase");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getPositionX(), kW / 2 - 98);
    EXPECT_FLOAT_EQ(frame->getPositionY(), kH / 2 - 125);
    runUntil(now() + 1.05);
    EXPECT_EQ(p.getChildByName("unLock"), nullptr);
    EXPECT_TRUE(p.mBuyBoxShown);  // the box waits for an answer
}

TEST_F(HeroPanelTest, WithTheBoxShownOnlyLeftRightAndEnterAnswerIt) {
    HeroLayer& p = open();
    p.clickDown();
    p.clickEnter();
    ASSERT_TRUE(p.mBuyBoxShown);
    p.clickUp();
    p.clickDown();
    p.clickDown();
    EXPECT_EQ(p.mSelectRow, 2);
    EXPECT_FLOAT_EQ(p.mRowFrame->getPositionY(), 260);
    p.clickLeft();
    EXPECT_EQ(p.mSelectHero, 0);
    EXPECT_EQ(p.mBuyCursor, 1);
    EXPECT_FLOAT_EQ(p.getChildByName("BuyCase")->getPositionX(), kW / 2 + 98);
    p.clickLeft();
    EXPECT_EQ(p.mBuyCursor, 0);
    EXPECT_FLOAT_EQ(p.getChildByName("BuyCase")->getPositionX(), kW / 2 - 98);
    p.clickRight();
    EXPECT_EQ(p.mSelectHero, 0);
    EXPECT_EQ(p.mBuyCursor, 1);
    EXPECT_FLOAT_EQ(p.getChildByName("BuyCase")->getPositionX(), kW / 2 + 98);
    p.clickEnter();  // cancel
    EXPECT_FALSE(p.mBuyBoxShown);
    EXPECT_EQ(p.mBuyCursor, 0);
    for (const char* n : {"BuyBox", "PropName", "PropPrice", "BuyCase"}) {
        EXPECT_EQ(p.getChildByName(n), nullptr) << n;
    }
    EXPECT_FALSE(p.mHeroState[0]);
    p.clickEnter();  // the same hero again: the box opens with buy selected
    EXPECT_TRUE(p.mBuyBoxShown);
    EXPECT_EQ(p.mBuyCursor, 0);
    EXPECT_FLOAT_EQ(p.getChildByName("BuyCase")->getPositionX(), kW / 2 - 98);
    EXPECT_EQ(countChildren("BuyBox"), 1);
}

TEST_F(HeroPanelTest, TheHostsBackClosesOnlyTheBox) {
    HeroLayer& p = open();
    p.clickRight();
    p.clickEnter();
    p.clickRight();
    ASSERT_TRUE(p.mBuyBoxShown);
    p.hideBuyBox();
    EXPECT_FALSE(p.mBuyBoxShown);
    EXPECT_EQ(p.mBuyCursor, 0);
    EXPECT_EQ(p.getChildByName("BuyBox"), nullptr);
    EXPECT_EQ(p.mSelectHero, 1);
    EXPECT_EQ(p.getParent(), scene.get());
    p.hideBuyBox();  // nothing shown: nothing to do
    EXPECT_FALSE(p.mBuyBoxShown);
    p.clickLeft();  // browsing again
    EXPECT_EQ(p.mSelectHero, 0);
}

struct UnlockCase {
    int hero;
    int goldBefore;
    bool unlocked;
    int goldAfter;
};

class UnlockTest : public HeroPanelTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, BuyInTheBoxUnlocksForTwoThousandFiveHundred) {
    const UnlockCase& c = GetParam();
    save::setGold(c.goldBefore);
    HeroLayer& p = open();
    showHero(c.hero);
    p.clickEnter();
    p.clickEnter();  // buy
    EXPECT_EQ(save::gold(save::kGoldElsewhere), c.goldAfter);
    EXPECT_EQ(save::heroOwned(c.hero), c.unlocked);
    EXPECT_EQ(p.mHeroState[c.hero], c.unlocked);
    EXPECT_EQ(p.mLock->isVisible(), !c.unlocked);
    EXPECT_EQ(p.mBuyBoxShown, !c.unlocked);
    EXPECT_EQ(p.mNeedGold, 2500);
    EXPECT_EQ(lackGoldText(), c.unlocked ? "" : "不足2500金币!");
    EXPECT_EQ(p.getChildByName("Success") != nullptr, c.unlocked);
    for (int h = 0; h < 6; ++h) {
        if (h != c.hero) {
            EXPECT_FALSE(save::heroOwned(h)) << h;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gold, UnlockTest,
                         ::testing::Values(UnlockCase{0, 2500, true, 0},
                                           UnlockCase{0, 2499, false, 2499},
                                           UnlockCase{3, 3000, true, 500},
                                           UnlockCase{5, 0, false, 0}));

TEST_F(HeroPanelTest, AfterAnUnlockTheTipRisesAndEnterUpgrades) {
    save::setGold(3000);
    HeroLayer& p = open();
    showHero(3);
    p.clickEnter();
    p.clickEnter();
    ASSERT_TRUE(p.mHeroState[3]);
    auto* tip = p.getChild<engine::Label>("Success");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString(), "购买成功");
    EXPECT_EQ(tip->getLocalZOrder(), 100);
    EXPECT_EQ(tip->getTextColor().g, 255);
    EXPECT_EQ(tip->getTextColor().r, 0);
    EXPECT_FLOAT_EQ(tip->getPositionY(), kH / 2);
    frames(59);
    ASSERT_EQ(p.getChildByName("Success"), tip);
    EXPECT_NEAR(tip->getPositionY(), kH / 2 + 100, 2);
    frames(2);
    EXPECT_EQ(p.getChildByName("Success"), nullptr);
    p.clickEnter();
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 470);
    EXPECT_EQ(save::heroWeaponLevel(3, 0), 1);
    EXPECT_EQ(level(1), "1");
}

TEST_F(HeroPanelTest, ASecondUnlockRestartsTheRisingTip) {
    save::setGold(6000);
    HeroLayer& p = open();
    p.clickEnter();
    p.clickEnter();
    frames(30);
    p.clickRight();
    p.clickEnter();
    p.clickEnter();
    ASSERT_TRUE(p.mHeroState[1]);
    ASSERT_EQ(countChildren("Success"), 1);
    EXPECT_FLOAT_EQ(p.getChildByName("Success")->getPositionY(), kH / 2);
    frames(45);  // past the first tip's end
    EXPECT_EQ(countChildren("Success"), 1);
    frames(16);
    EXPECT_EQ(countChildren("Success"), 0);
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 1000);
}

TEST_F(HeroPanelTest, SavesKeepEveryOtherHerosProgress) {
    save::setHeroOwned(4, true);
    save::setHeroWeaponLevel(4, 2, 17);
    save::setHeroWeaponLevel(1, 0, 5);
    save::setGold(100);
    HeroLayer& p = open();
    showHero(4);
    p.clickUp();
    p.clickEnter();
    EXPECT_EQ(save::heroWeaponLevel(4, 2), 17);  // 540 needed
    save::setGold(1000);
    p.clickEnter();
    EXPECT_EQ(save::heroWeaponLevel(4, 2), 18);
    EXPECT_EQ(save::heroWeaponLevel(1, 0), 5);
    EXPECT_TRUE(save::heroOwned(4));
    EXPECT_FALSE(save::heroOwned(1));
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 460);
}

}  // namespace

// A kill may come between any two writes: every state it could leave holds either both the
// price and what it bought, or neither.
TEST_F(HeroPanelTest, AnUnlockAndAnUpgradeAreStoredWithTheirPrices) {
    testing_support::KillPoints& store = testing_support::installKillPoints();
    save::setGold(3000);
    HeroLayer& p = open();
    p.clickEnter();  // hero 0 is locked: the box
    ASSERT_TRUE(p.mBuyBoxShown);
    store.forget();
    p.clickEnter();
    ASSERT_TRUE(save::heroOwned(0));
    for (const auto& s : store.states()) {
        const bool paid = testing_support::KillPoints::value(s, "GameGold") == 500;
        const bool owned = testing_support::KillPoints::value(s, save::heroStateKey(0)) == 1;
        EXPECT_EQ(paid, owned);
    }
    store.forget();
    p.clickEnter();  // weapon 0 from level 0 to 1 for 30
    ASSERT_EQ(save::heroWeaponLevel(0, 0), 1);
    for (const auto& s : store.states()) {
        const bool paid = testing_support::KillPoints::value(s, "GameGold") == 470;
        const bool raised =
            testing_support::KillPoints::value(s, save::heroWeaponLevelKey(0, 0)) == 1;
        EXPECT_EQ(paid, raised);
    }
}
