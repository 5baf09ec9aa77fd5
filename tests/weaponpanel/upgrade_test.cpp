// SPDX-License-Identifier: MIT
#include <array>
#include <set>
#include <string>

#include "weaponpanel/WeaponPanelFixture.h"

namespace {

using weaponpanel_test::WeaponPanelTest;

constexpr int kTenKeys = 10;  // five levels and five stocks

class UpgradeTest : public WeaponPanelTest {
  protected:
    std::array<int, 5> storedLevels() const {
        std::array<int, 5> v{};
        for (int p = 0; p < 5; ++p) {
            v[p] = save::partsLevel(p);
        }
        return v;
    }
    std::array<int, 5> storedAmounts() const {
        std::array<int, 5> v{};
        for (int p = 0; p < 5; ++p) {
            v[p] = save::partsAmount(p);
        }
        return v;
    }
    bool anyArrow() const {
        for (int p = 0; p < 5; ++p) {
            if (panel->getChildByName("ArrowTip_" + std::to_string(p))) {
                return true;
            }
        }
        return false;
    }
    // Checks a tip at the centre that rises 50 units in `rise` seconds and is then removed.
    void expectRisingTip(const char* name, const std::string& image, double rise) {
        engine::Node* tip = panel->getChildByName(name);
        ASSERT_NE(tip, nullptr) << name;
        EXPECT_EQ(picture(tip), image);
        EXPECT_EQ(tip->getLocalZOrder(), 10);
        EXPECT_FLOAT_EQ(tip->getPositionX(), w() / 2);
        EXPECT_FLOAT_EQ(tip->getPositionY(), h() * 3 / 4);
        const int riseFrames = int(rise * 60 + 0.5);
        frames(riseFrames - 1);
        tip = panel->getChildByName(name);
        ASSERT_NE(tip, nullptr) << name << " gone before its rise ended";
        EXPECT_GT(tip->getPositionY(), h() * 3 / 4 + 45);
        EXPECT_LT(tip->getPositionY(), h() * 3 / 4 + 50);
        frames(1);
        EXPECT_EQ(panel->getChildByName(name), nullptr) << name << " still there after its rise";
    }
};

struct SingleCase {
    const char* what;
    int part, level, amount;
    int levelAfter, amountAfter;
    const char* tip;  // nullptr: an upgrade
};

TEST_F(UpgradeTest, EnterOnAPart) {
    const SingleCase cases[] = {
        {"29 pieces are not enough", 0, 5, 29, 5, 29, "LackFrameTip"},
        {"45 pieces pay one level", 1, 3, 45, 4, 15, nullptr},
        {"exactly 30 pieces", 4, 0, 30, 1, 0, nullptr},
        {"pieces beyond one level stay", 2, 0, 75, 1, 45, nullptr},
        {"level 30 with pieces shows the maximum", 3, 30, 90, 30, 90, "maxLevel"},
        {"level 29 reaches 30", 2, 29, 90, 30, 60, nullptr},
        {"level 30 without pieces shows the maximum too", 0, 30, 0, 30, 0, "maxLevel"},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        givePart(c.part, c.level, c.amount);
        givePart((c.part + 1) % 5, 2, 60);  // a neighbour that must stay as it is
        MainWeaponLayer& p = open();
        p.mCaseIndex = c.part + 1;
        p.casePosition();
        p.clickEnter();

        EXPECT_EQ(p.mPartsLevel[c.part], c.levelAfter);
        EXPECT_EQ(p.mPartsAmount[c.part], c.amountAfter);
        EXPECT_EQ(save::partsLevel(c.part), c.levelAfter);
        EXPECT_EQ(save::partsAmount(c.part), c.amountAfter);
        EXPECT_EQ(p.mPartsLevel[(c.part + 1) % 5], 2);
        EXPECT_EQ(p.mPartsAmount[(c.part + 1) % 5], 60);
        EXPECT_EQ(text(p.mLevelLabels[c.part]), std::to_string(c.levelAfter));
        EXPECT_EQ(text(p.mSmallLevelLabels[c.part]), std::to_string(c.levelAfter));
        EXPECT_EQ(text(p.mAmountLabels[c.part]), std::to_string(c.amountAfter) + "/30");
        EXPECT_EQ(p.mReadyMarkers[c.part]->isVisible(), c.amountAfter >= 30);
        EXPECT_FALSE(anyArrow()) << "a single part rises without an arrow";
        EXPECT_FALSE(p.mUpLevelPlaying);
        if (c.tip) {
            EXPECT_TRUE(store->written.empty()) << "a tip saves nothing";
            EXPECT_EQ(countChildren(c.tip), 1);
            if (std::string(c.tip) == "maxLevel") {
                expectRisingTip("maxLevel", "mainweaponlayer/maxlevel_2.png", 0.75);
            } else {
                expectRisingTip("LackFrameTip", "mainweaponlayer/lackframetip.png", 1.0);
            }
        } else {
            EXPECT_EQ(store->written.size(), size_t(kTenKeys));
            EXPECT_EQ(store->batches, 1) << "the ten keys go in one transaction";
            EXPECT_EQ(countChildren("LackFrameTip") + countChildren("maxLevel"), 0);
        }
    }
}

TEST_F(UpgradeTest, NoPathRaisesAPartBeyondThirty) {
    givePart(1, 28, 300);
    MainWeaponLayer& p = open();
    p.clickLeft();  // the cabin
    for (int press = 0; press < 5; ++press) {
        p.clickEnter();
    }
    EXPECT_EQ(p.mPartsLevel[1], 30);
    EXPECT_EQ(p.mPartsAmount[1], 240);
    EXPECT_EQ(countChildren("maxLevel"), 3);
    p.clickRight();  // back to the one-key button
    ASSERT_EQ(p.mCaseIndex, 1);
    p.mCaseIndex = 0;
    for (int press = 0; press < 3; ++press) {
        p.clickEnter();
        frames(40);
    }
    EXPECT_EQ(save::partsLevel(1), 30);
    EXPECT_EQ(save::partsAmount(1), 240);
}

TEST_F(UpgradeTest, OneKeyRaisesEveryPartThatCanRiseByOneLevel) {
    giveParts({0, 0, 0, 0, 30}, {30, 60, 0, 29, 30});
    MainWeaponLayer& p = open();
    p.clickEnter();

    EXPECT_EQ(p.mPartsLevel, (std::array<int, 5>{1, 1, 0, 0, 30}));
    EXPECT_EQ(p.mPartsAmount, (std::array<int, 5>{0, 30, 0, 29, 30}));
    EXPECT_EQ(storedLevels(), p.mPartsLevel);
    EXPECT_EQ(storedAmounts(), p.mPartsAmount);
    EXPECT_EQ(store->batches, 1);
    EXPECT_TRUE(p.mUpLevelPlaying);
    EXPECT_EQ(text(p.mAmountLabels[1]), "30/30");
    EXPECT_FALSE(p.mReadyMarkers[0]->isVisible());
    EXPECT_TRUE(p.mReadyMarkers[1]->isVisible());
    for (int part = 0; part < 5; ++part) {
        engine::Node* arrow = p.getChildByName("ArrowTip_" + std::to_string(part));
        if (part >= 2) {
            EXPECT_EQ(arrow, nullptr) << part;
            continue;
        }
        ASSERT_NE(arrow, nullptr) << part;
        EXPECT_EQ(arrow->getLocalZOrder(), 2);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), p.mPartIcons[part]->getPositionX());
        EXPECT_FLOAT_EQ(arrow->getPositionY(), p.mPartIcons[part]->getPositionY() + 40);
    }
    EXPECT_EQ(countChildren("LackFrameTip") + countChildren("maxLevel"), 0);

    // The arrow shows its three frames, 0.2 s each; the finish takes it away as they end.
    std::vector<std::string> shown;
    for (int f = 0; f < 35; ++f) {
        frames(1);
        const std::string image = picture(p.getChildByName("ArrowTip_0"));
        if (shown.empty() || shown.back() != image) {
            shown.push_back(image);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"mainweaponlayer/arrowtip_2.png",
                                               "mainweaponlayer/arrowtip_3.png",
                                               "mainweaponlayer/arrowtip_4.png"}));

    // Meanwhile Enter is ignored and the arrows still move the cursor.
    store->written.clear();
    p.clickEnter();
    EXPECT_EQ(p.mPartsAmount[1], 30);
    EXPECT_TRUE(store->written.empty());
    p.clickDown();
    EXPECT_EQ(p.mCaseIndex, 5);
    p.clickUp();
    EXPECT_EQ(p.mCaseIndex, 0);

    frames(1);  // 0.6 s after the press
    EXPECT_FALSE(anyArrow());
    EXPECT_FALSE(p.mUpLevelPlaying);
    p.clickEnter();
    EXPECT_EQ(p.mPartsLevel[1], 2);
    EXPECT_EQ(p.mPartsAmount[1], 0);
    EXPECT_TRUE(p.mUpLevelPlaying);
}

struct OneKeyCase {
    const char* what;
    std::array<int, 5> levels, amounts;
    const char* tip;
    const char* image;
    double rise;
};

TEST_F(UpgradeTest, OneKeyThatRaisesNothing) {
    const OneKeyCase cases[] = {
        {"every part at the maximum",
         {30, 30, 30, 30, 30},
         {90, 0, 30, 0, 0},
         "maxLevel",
         "mainweaponlayer/maxlevel_1.png",
         1.0},
        {"no part holds 30 pieces",
         {0, 5, 30, 2, 0},
         {29, 0, 10, 29, 0},
         "LackFrameTip",
         "mainweaponlayer/lackframetip.png",
         1.0},
    };
    for (const OneKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        giveParts(c.levels, c.amounts);
        MainWeaponLayer& p = open();
        p.clickEnter();
        EXPECT_EQ(p.mPartsLevel, c.levels);
        EXPECT_EQ(p.mPartsAmount, c.amounts);
        EXPECT_TRUE(store->written.empty());
        EXPECT_FALSE(p.mUpLevelPlaying);
        EXPECT_FALSE(anyArrow());
        expectRisingTip(c.tip, c.image, c.rise);
    }
}

TEST_F(UpgradeTest, OneKeyWhenOnlyAPartAtTheMaximumHasPiecesShowsNothing) {
    giveParts({30, 4, 0, 0, 0}, {60, 29, 0, 0, 0});
    MainWeaponLayer& p = open();
    const size_t before = p.getChildren().size();
    p.clickEnter();
    EXPECT_EQ(p.getChildren().size(), before);
    EXPECT_FALSE(p.mUpLevelPlaying);
    EXPECT_EQ(storedLevels(), (std::array<int, 5>{30, 4, 0, 0, 0}));
    EXPECT_EQ(storedAmounts(), (std::array<int, 5>{60, 29, 0, 0, 0}));
    p.clickEnter();  // not blocked: no arrow was started
    EXPECT_EQ(p.getChildren().size(), before);
}

TEST_F(UpgradeTest, LackTipRestartsItsRiseOnASecondPress) {
    MainWeaponLayer& p = open();
    p.clickEnter();
    frames(30);
    engine::Node* tip = p.getChildByName("LackFrameTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->getPositionY(), h() * 3 / 4 + 20);
    p.clickEnter();
    EXPECT_EQ(countChildren("LackFrameTip"), 1);
    EXPECT_FLOAT_EQ(p.getChildByName("LackFrameTip")->getPositionY(), h() * 3 / 4);
    frames(59);
    EXPECT_NE(p.getChildByName("LackFrameTip"), nullptr) << "the first rise's end removed it";
    frames(1);
    EXPECT_EQ(p.getChildByName("LackFrameTip"), nullptr);
}

TEST_F(UpgradeTest, EveryMaxLevelPressMakesItsOwnTip) {
    givePart(3, 30, 0);
    MainWeaponLayer& p = open();
    p.mCaseIndex = 4;
    p.clickEnter();
    frames(10);
    p.clickEnter();
    EXPECT_EQ(countChildren("maxLevel"), 2);
    frames(35);
    EXPECT_EQ(countChildren("maxLevel"), 1);
    frames(10);
    EXPECT_EQ(countChildren("maxLevel"), 0);
}

TEST_F(UpgradeTest, HostRefreshShowsPiecesDroppedSinceTheLastOpening) {
    MainWeaponLayer& p = open();
    p.clickLeft();
    p.clickUp();  // the gun case, kept while the panel is away
    ASSERT_EQ(p.mCaseIndex, 3);
    EXPECT_FALSE(p.mReadyMarkers[2]->isVisible());
    for (int drop = 0; drop < 31; ++drop) {
        save::addPartPiece(2);
    }
    p.loadData();
    p.updateLayer();
    EXPECT_EQ(p.mCaseIndex, 3);
    EXPECT_EQ(text(p.mAmountLabels[2]), "31/30");
    EXPECT_TRUE(p.mReadyMarkers[2]->isVisible());
    p.clickEnter();
    EXPECT_EQ(save::partsLevel(2), 1);
    EXPECT_EQ(save::partsAmount(2), 1);
    EXPECT_FALSE(p.mReadyMarkers[2]->isVisible());
}

TEST_F(UpgradeTest, RemovedWhileItsTipsAndArrowsRun) {
    giveParts({0, 0, 0, 0, 0}, {30, 0, 0, 0, 0});
    MainWeaponLayer& p = open();
    p.clickEnter();
    ASSERT_TRUE(p.mUpLevelPlaying);
    p.mCaseIndex = 2;
    p.mUpLevelPlaying = false;
    p.clickEnter();  // the cabin has no pieces: a lack tip on top
    frames(10);
    scene->removeChildByName("MainWeaponLayer");
    panel = nullptr;
    frames(90);
    EXPECT_EQ(save::partsLevel(0), 1);
    EXPECT_EQ(scene->getChildByName("MainWeaponLayer"), nullptr);
}

}  // namespace
