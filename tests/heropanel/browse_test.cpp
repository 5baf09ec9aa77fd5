// SPDX-License-Identifier: MIT
#include <set>

#include "heropanel/HeroPanelFixture.h"

namespace {

using heropanel_test::HeroPanelTest;
using heropanel_test::kH;
using heropanel_test::kW;

TEST_F(HeroPanelTest, NewPanelShowsHeroZeroWithItsStoredLevels) {
    save::setHeroWeaponLevel(0, 0, 7);
    save::setHeroWeaponLevel(0, 2, 30);
    save::setHeroWeaponLevel(1, 1, 4);
    HeroLayer& p = open();
    EXPECT_EQ(p.mSelectHero, 0);
    EXPECT_EQ(p.mSelectRow, 1);
    EXPECT_FALSE(p.mBuyBoxShown);
    EXPECT_FALSE(p.hasHost());
    EXPECT_EQ(p.mWeaponLevel[1][1], 4);
    EXPECT_EQ(level(1), "7");
    EXPECT_EQ(percent(1), "7%");
    EXPECT_EQ(price(1), "240");
    EXPECT_EQ(level(2), "0");
    EXPECT_EQ(price(2), "30");
    EXPECT_EQ(level(3), "30");
    EXPECT_EQ(price(3), "930");  // the formula's price even at the top
    EXPECT_TRUE(p.mLock->isVisible());
    EXPECT_EQ(p.mHeroName->getImageName(), "herolayer/ralenname.png");
    EXPECT_EQ(p.mHeadIcon->getImageName(), "herolayer/headicon_1.png");
    EXPECT_EQ(p.mRowFrame->getImageName(), "herolayer/smallcase_1.png");
}

TEST_F(HeroPanelTest, NodesSitWhereTheLayoutPutsThem) {
    HeroLayer& p = open();
    struct Case {
        const engine::Node* node;
        float x, y;
        int z;
    };
    const Case cases[] = {
        {p.mFrame.get(), kW / 2, kH / 2, 1},
        {p.mLeftArrow.get(), kW / 2 - 155, 3 * kH / 4 + 35, 1},
        {p.mRightArrow.get(), kW / 2 + 155, 3 * kH / 4 + 35, 1},
        {p.mHeroName.get(), kW / 2, 3 * kH / 4 + 35, 1},
        {p.mWeaponPicture[1].get(), 435, 260, 1},
        {p.mLevelLabel[2].get(), 455, 133, 1},
        {p.mPercentLabel[0].get(), 560, 345, 1},
        {p.mPercentLabel[1].get(), 570, 255, 1},
        {p.mPercentLabel[2].get(), 590, 165, 1},
        {p.mPriceLabel[2].get(), 715, 170, 1},
        {p.mWeaponName[0].get(), 560, 375, 1},
        {p.mGrade[2].get(), 510, 145, 1},
        {p.mWeaponText[0].get(), 630, 329, 1},
        {p.mWeaponText[1].get(), 630, 237, 2},
        {p.mWeaponText[2].get(), 630, 145, 3},
        {p.mUpLevelIcon[1].get(), 815, 260, 1},
        {p.mRowFrame.get(), 815, 350, 1},
        {p.mHeadIcon.get(), kW / 2, 3 * kH / 4 - 65, 1},
        {p.mHeadFrame.get(), kW / 2, 3 * kH / 4 - 65, 1},
        {p.mLock.get(), kW / 2, 3 * kH / 4 - 65, 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.node->getParent(), &p);
        EXPECT_FLOAT_EQ(c.node->getPositionX(), c.x) << c.node->className();
        EXPECT_FLOAT_EQ(c.node->getPositionY(), c.y) << c.node->className();
        EXPECT_EQ(c.node->getLocalZOrder(), c.z);
    }
    EXPECT_EQ(p.mLevelLabel[0]->getFontName(), "purplenumber.fnt");
    EXPECT_EQ(p.mPercentLabel[0]->getFontName(), "purplenumber.fnt");
    EXPECT_EQ(p.mPriceLabel[0]->getFontName(), "yellownumber.fnt");
    // The lock and the head frame are drawn over the head picture.
    const auto& children = p.getChildren();
    auto at = [&](const engine::Node* n) {
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].get() == n) {
                return i;
            }
        }
        return children.size();
    };
    EXPECT_LT(at(p.mHeadIcon.get()), at(p.mHeadFrame.get()));
    EXPECT_LT(at(p.mHeadFrame.get()), at(p.mLock.get()));
}

TEST_F(HeroPanelTest, EveryHeroShowsItsOwnWeaponsAndGrades) {
    HeroLayer& p = open();
    struct Case {
        int hero;
        const char* name;
        const char* head;
        const char* grades[3];
        const char* word;
    };
    const Case cases[] = {
        {0, "herolayer/ralenname.png", "herolayer/headicon_1.png", {"s", "a", "c"}, "ralen"},
        {1, "herolayer/kivoname.png", "herolayer/headicon_2.png", {"a", "a", "s"}, "kivo"},
        {2, "herolayer/dostraname.png", "herolayer/headicon_3.png", {"s", "b", "a"}, "dostra"},
        {3, "herolayer/marukename.png", "herolayer/headicon_4.png", {"s", "b", "b"}, "maruke"},
        {4, "herolayer/pelnaname.png", "herolayer/headicon_5.png", {"s", "b", "a"}, "pelna"},
        {5, "herolayer/travoname.png", "herolayer/headicon_6.png", {"b", "s", "a"}, "travo"},
    };
    for (const Case& c : cases) {
        showHero(c.hero);
        EXPECT_EQ(p.mHeroName->getImageName(), c.name);
        EXPECT_EQ(p.mHeadIcon->getImageName(), c.head);
        for (int w = 0; w < 3; ++w) {
            const std::string n = std::to_string(w + 1);
            const std::string base = std::string("herolayer/") + c.word;
            EXPECT_EQ(p.mWeaponPicture[w]->getImageName(), base + "zhuangbei" + n + ".png");
            EXPECT_EQ(p.mWeaponName[w]->getImageName(), base + "zhuangbeiming" + n + ".png");
            EXPECT_EQ(p.mWeaponText[w]->getImageName(), base + "zhuangbeizi" + n + ".png");
            EXPECT_EQ(p.mGrade[w]->getImageName(), std::string("herolayer/") + c.grades[w] + ".png")
                << "hero " << c.hero << " weapon " << w;
        }
    }
    EXPECT_EQ(p.mWeaponImage[3][2], "herolayer/marukezhuangbei3.png");
    EXPECT_EQ(p.mWeaponTextImage[5][0], "herolayer/travozhuangbeizi1.png");
    // Every picture named above exists: the fixture fails on a missing one.
}

TEST_F(HeroPanelTest, LeftAndRightWrapRoundTheSixHeroes) {
    HeroLayer& p = open();
    p.clickLeft();
    EXPECT_EQ(p.mSelectHero, 5);
    p.clickRight();
    EXPECT_EQ(p.mSelectHero, 0);
    p.clickRight();
    EXPECT_EQ(p.mSelectHero, 1);
    showHero(5);
    p.clickRight();
    EXPECT_EQ(p.mSelectHero, 0);
}

TEST_F(HeroPanelTest, UpAndDownWrapRoundTheRowsAndMoveTheFrame) {
    HeroLayer& p = open();
    p.clickUp();
    EXPECT_EQ(p.mSelectRow, 3);
    EXPECT_FLOAT_EQ(p.mRowFrame->getPositionY(), 170);
    EXPECT_FLOAT_EQ(p.mRowFrame->getPositionX(), 815);
    p.clickDown();
    EXPECT_EQ(p.mSelectRow, 1);
    EXPECT_FLOAT_EQ(p.mRowFrame->getPositionY(), 350);
    p.clickDown();
    EXPECT_EQ(p.mSelectRow, 2);
    EXPECT_FLOAT_EQ(p.mRowFrame->getPositionY(), 260);
}

TEST_F(HeroPanelTest, TheRowSurvivesAChangeOfHero) {
    save::setHeroWeaponLevel(5, 1, 12);
    HeroLayer& p = open();
    p.clickDown();
    p.clickLeft();
    EXPECT_EQ(p.mSelectHero, 5);
    EXPECT_EQ(p.mSelectRow, 2);
    EXPECT_FLOAT_EQ(p.mRowFrame->getPositionY(), 260);
    EXPECT_EQ(level(2), "12");
    EXPECT_EQ(price(2), "390");
}

TEST_F(HeroPanelTest, APressedArrowShrinksForAFifthOfASecond) {
    HeroLayer& p = open();
    p.clickLeft();
    EXPECT_FLOAT_EQ(p.mLeftArrow->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(p.mRightArrow->getScaleX(), 1);
    frames(11);
    EXPECT_FLOAT_EQ(p.mLeftArrow->getScaleX(), 0.8f);
    frames(2);
    EXPECT_FLOAT_EQ(p.mLeftArrow->getScaleX(), 1);
    p.clickRight();
    EXPECT_FLOAT_EQ(p.mRightArrow->getScaleY(), 0.8f);
    frames(13);
    EXPECT_FLOAT_EQ(p.mRightArrow->getScaleY(), 1);
}

TEST_F(HeroPanelTest, TheSelectedRowsUpgradeIconBlinksAlone) {
    HeroLayer& p = open();
    frames(9);  // frame 10: the second phase
    ASSERT_EQ(p.mCaseBlink, 1);
    EXPECT_EQ(p.mHeadFrame->getImageName(), "herolayer/bigcase_2.png");
    EXPECT_EQ(p.mUpLevelIcon[0]->getImageName(), "herolayer/uplevelicon_1.png");
    EXPECT_EQ(p.mUpLevelIcon[1]->getImageName(), "herolayer/uplevelicon.png");
    p.clickDown();  // the blink follows the row at once
    EXPECT_EQ(p.mUpLevelIcon[0]->getImageName(), "herolayer/uplevelicon.png");
    EXPECT_EQ(p.mUpLevelIcon[1]->getImageName(), "herolayer/uplevelicon_1.png");
    frames(10);
    ASSERT_EQ(p.mCaseBlink, 0);
    EXPECT_EQ(p.mHeadFrame->getImageName(), "herolayer/bigcase_1.png");
    for (const auto& icon : p.mUpLevelIcon) {
        EXPECT_EQ(icon->getImageName(), "herolayer/uplevelicon.png");
    }
}

TEST_F(HeroPanelTest, EnteringTheStageShowsUnlocksMadeElsewhere) {
    HeroLayer& p = open();
    EXPECT_TRUE(p.mLock->isVisible());
    auto held = panel;  // a hub keeps its panel while it is off the stage
    scene->removeChild(panel.get(), false);
    save::setHeroOwned(0, true);
    save::setHeroWeaponLevel(0, 1, 3);
    scene->addChild(held, 10);
    EXPECT_TRUE(p.mHeroState[0]);
    EXPECT_FALSE(p.mLock->isVisible());
    EXPECT_EQ(level(2), "3");
}

TEST_F(HeroPanelTest, TheHostsRefreshShowsTheStoredProgress) {
    HeroLayer& p = open();
    save::setHeroOwned(0, true);
    save::setHeroWeaponLevel(0, 0, 9);
    p.loadData();
    p.showWeapondsData();
    EXPECT_FALSE(p.mLock->isVisible());
    EXPECT_EQ(level(1), "9");
    EXPECT_EQ(percent(1), "9%");
    EXPECT_EQ(price(1), "300");
}

}  // namespace
