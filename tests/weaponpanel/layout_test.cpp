// SPDX-License-Identifier: MIT
#include <array>
#include <string>

#include "engine/dump/TreeDump.h"
#include "weaponpanel/WeaponPanelFixture.h"

namespace {

using weaponpanel_test::WeaponPanelTest;

struct Point {
    float x, y;
};

// Offsets from the centre of the screen, per part: machine base, cabin, gun, barrel, magazine.
constexpr std::array<Point, 5> kIcons = {
    {{180, -100}, {-175, -95}, {-210, 80}, {215, 80}, {5, 185}}};
constexpr std::array<Point, 5> kLevels = {
    {{200, -57}, {-155, -52}, {-190, 123}, {235, 123}, {25, 228}}};
constexpr std::array<Point, 5> kMarkers = {
    {{140, -70}, {-215, -65}, {-250, 110}, {175, 110}, {-35, 215}}};
constexpr std::array<Point, 5> kAmounts = {
    {{180, -145}, {-175, -140}, {-210, 35}, {215, 35}, {5, 140}}};
// Offsets from (W/2, H/6).
constexpr std::array<Point, 5> kSmallLevels = {
    {{145, -15}, {-15, -15}, {-45, 10}, {110, 10}, {45, 30}}};
constexpr std::array<const char*, 5> kIconImages = {
    "mainweaponlayer/machinebaseicon.png", "mainweaponlayer/cabinicon.png",
    "mainweaponlayer/gunicon.png", "mainweaponlayer/barrelicon.png",
    "mainweaponlayer/magazineicon.png"};
constexpr std::array<Point, 6> kCases = {
    {{640, 220}, {820, 275}, {465, 280}, {430, 455}, {855, 455}, {645, 560}}};

void expectAt(const engine::Node& node, float x, float y, const std::string& what) {
    EXPECT_FLOAT_EQ(node.getPositionX(), x) << what;
    EXPECT_FLOAT_EQ(node.getPositionY(), y) << what;
}

TEST_F(WeaponPanelTest, BuiltFromTheStoreWithEveryNodeInDrawingOrder) {
    givePart(2, 7, 45);
    givePart(4, 30, 3);
    MainWeaponLayer& p = open();
    ASSERT_FLOAT_EQ(w(), 1280);
    ASSERT_FLOAT_EQ(h(), 720);
    const float cx = w() / 2, cy = h() / 2, sy = h() / 6;
    const auto& c = p.getChildren();
    ASSERT_EQ(c.size(), 29u);
    for (const auto& node : c) {
        EXPECT_EQ(node->getLocalZOrder(), 1);
    }
    EXPECT_EQ(picture(c[0].get()), "mainweaponlayer/machine.png");
    expectAt(*c[0], cx, cy, "cannon");
    for (int part = 0; part < 5; ++part) {
        const std::string n = " of part " + std::to_string(part);
        EXPECT_EQ(picture(c[1 + part].get()), kIconImages[part]);
        expectAt(*c[1 + part], cx + kIcons[part].x, cy + kIcons[part].y, "icon" + n);

        auto* level = dynamic_cast<engine::BMLabel*>(c[6 + part].get());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getFontName(), "mainweaponlayer/bluenumber.fnt");
        expectAt(*level, cx + kLevels[part].x, cy + kLevels[part].y, "level" + n);

        const engine::Node& marker = *c[11 + part];
        EXPECT_EQ(picture(&marker), "mainweaponlayer/upleveltip.png");
        EXPECT_EQ(marker.getTag(), part);
        expectAt(marker, cx + kMarkers[part].x, cy + kMarkers[part].y, "marker" + n);
        EXPECT_EQ(marker.isVisible(), part == 2) << "marker" << n;

        auto* amount = dynamic_cast<engine::BMLabel*>(c[16 + part].get());
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->getFontName(), "mainweaponlayer/rednumber.fnt");
        expectAt(*amount, cx + kAmounts[part].x, cy + kAmounts[part].y, "pieces" + n);

        auto* small = dynamic_cast<engine::BMLabel*>(c[21 + part].get());
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->getFontName(), "mainweaponlayer/rednumber.fnt");
        expectAt(*small, cx + kSmallLevels[part].x, sy + kSmallLevels[part].y, "small" + n);
    }
    const std::array<std::string, 5> levels = {"0", "0", "7", "0", "30"};
    const std::array<std::string, 5> amounts = {"0/30", "0/30", "45/30", "0/30", "3/30"};
    for (int part = 0; part < 5; ++part) {
        EXPECT_EQ(text(p.mLevelLabels[part]), levels[part]);
        EXPECT_EQ(text(p.mSmallLevelLabels[part]), levels[part]);
        EXPECT_EQ(text(p.mAmountLabels[part]), amounts[part]);
    }
    EXPECT_EQ(picture(c[26].get()), "mainweaponlayer/uplevelicon.png");
    EXPECT_FALSE(c[26]->isVisible());
    expectAt(*c[26], 640, 10, "upgrade icon");
    EXPECT_EQ(picture(c[27].get()), "mainweaponlayer/onceuplevelicon.png");
    expectAt(*c[27], 640, 220, "one-key button");
    EXPECT_EQ(picture(c[28].get()), "mainweaponlayer/smallcase_1.png");
    expectAt(*c[28], 640, 220, "cursor");
    EXPECT_EQ(p.mCaseIndex, 0);
    EXPECT_FALSE(p.mUpLevelPlaying);
    EXPECT_TRUE(store->written.empty());
}

TEST_F(WeaponPanelTest, ArrowKeysFollowTheNavigationTable) {
    // The case after Up, Down, Left, Right, by the case selected now.
    constexpr int kNext[6][4] = {{1, 5, 2, 1}, {4, 0, 2, 4}, {3, 0, 3, 1},
                                 {5, 2, 4, 5}, {5, 1, 5, 3}, {0, 0, 3, 4}};
    const char* keys[4] = {"Up", "Down", "Left", "Right"};
    MainWeaponLayer& p = open();
    for (int from = 0; from < 6; ++from) {
        for (int k = 0; k < 4; ++k) {
            p.mCaseIndex = from;
            switch (k) {
                case 0:
                    p.clickUp();
                    break;
                case 1:
                    p.clickDown();
                    break;
                case 2:
                    p.clickLeft();
                    break;
                default:
                    p.clickRight();
                    break;
            }
            const int to = kNext[from][k];
            const std::string what = std::string(keys[k]) + " from " + std::to_string(from);
            ASSERT_EQ(p.mCaseIndex, to) << what;
            expectAt(*p.mCase, kCases[to].x, kCases[to].y, what);
            if (to == 0) {
                EXPECT_EQ(picture(p.mCase), "mainweaponlayer/smallcase_1.png") << what;
                EXPECT_FALSE(p.mUpLevelIcon->isVisible()) << what;
                expectAt(*p.mUpLevelIcon, 640, 165, what);
            } else {
                EXPECT_EQ(picture(p.mCase), "mainweaponlayer/bigcase_1.png") << what;
                EXPECT_TRUE(p.mUpLevelIcon->isVisible()) << what;
                expectAt(*p.mUpLevelIcon, kCases[to].x, kCases[to].y - 90, what);
            }
        }
    }
}

TEST_F(WeaponPanelTest, CursorBlinksEveryTenthFrameAndTheOneKeyButtonWithIt) {
    MainWeaponLayer& p = open();
    // Bring the counter to the frame before a step.
    while (p.mCaseBlinkCount != 9) {
        frames(1);
    }
    const int phase = p.mCaseBlink;
    frames(1);
    EXPECT_EQ(p.mCaseBlink, 1 - phase);
    EXPECT_EQ(p.mCaseBlinkCount, 0);
    for (int step = 0; step < 4; ++step) {
        const bool lit = p.mCaseBlink == 1;
        EXPECT_EQ(picture(p.mCase),
                  lit ? "mainweaponlayer/smallcase_2.png" : "mainweaponlayer/smallcase_1.png");
        EXPECT_EQ(picture(p.mOnceUpLevelIcon), lit ? "mainweaponlayer/onceuplevelicon_1.png"
                                                   : "mainweaponlayer/onceuplevelicon.png");
        frames(9);
        EXPECT_EQ(p.mCaseBlink == 1, lit) << "no step before the tenth frame";
        frames(1);
        EXPECT_NE(p.mCaseBlink == 1, lit);
    }

    // Leave the one-key button while it is lit: it stays lit, the cursor blinks big frames.
    if (p.mCaseBlink == 0) {
        frames(10);
    }
    ASSERT_EQ(p.mCaseBlink, 1);
    frames(3);
    p.clickRight();
    EXPECT_EQ(p.mCaseBlinkCount, 3) << "moving the cursor keeps the blink count";
    EXPECT_EQ(picture(p.mCase), "mainweaponlayer/bigcase_1.png");
    for (int step = 0; step < 4; ++step) {
        frames(10);
        EXPECT_EQ(picture(p.mCase), p.mCaseBlink == 1 ? "mainweaponlayer/bigcase_2.png"
                                                      : "mainweaponlayer/bigcase_1.png");
        EXPECT_EQ(picture(p.mUpLevelIcon), "mainweaponlayer/uplevelicon.png");
        EXPECT_TRUE(p.mUpLevelIcon->isVisible());
        EXPECT_EQ(picture(p.mOnceUpLevelIcon), "mainweaponlayer/onceuplevelicon_1.png");
    }
    p.clickDown();
    EXPECT_EQ(p.mCaseIndex, 0);
    EXPECT_EQ(picture(p.mCase), "mainweaponlayer/smallcase_1.png");
    EXPECT_EQ(picture(p.mOnceUpLevelIcon), "mainweaponlayer/onceuplevelicon_1.png");
}

TEST_F(WeaponPanelTest, KeepsBlinkingWhileParkedOffScreen) {
    MainWeaponLayer& p = open();
    p.setPosition(-w(), 0);
    const int phase = p.mCaseBlink;
    frames(10);
    EXPECT_EQ(p.mCaseBlink, 1 - phase);
}

TEST_F(WeaponPanelTest, DumpShowsTheMembersByName) {
    givePart(1, 4, 33);
    MainWeaponLayer& p = open();
    p.clickLeft();
    const nlohmann::json tree = engine::dumpTree(p);
    EXPECT_EQ(tree["class"], "MainWeaponLayer");
    const nlohmann::json& s = tree["state"];
    EXPECT_EQ(s["mCaseIndex"], 2);
    EXPECT_EQ(s["mUpLevelPlaying"], false);
    EXPECT_EQ(s["mPartsLevel"], nlohmann::json::array({0, 4, 0, 0, 0}));
    EXPECT_EQ(s["mPartsAmount"], nlohmann::json::array({0, 33, 0, 0, 0}));
    EXPECT_EQ(s["mCaseX"], nlohmann::json::array({640, 820, 465, 430, 855, 645}));
    EXPECT_EQ(s["mCaseY"], nlohmann::json::array({220, 275, 280, 455, 455, 560}));
    EXPECT_EQ(s["mCaseBlink"], p.mCaseBlink);
    EXPECT_EQ(s["mCaseBlinkCount"], p.mCaseBlinkCount);
}

}  // namespace
