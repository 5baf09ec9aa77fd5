// SPDX-License-Identifier: MIT
#include <array>
#include <string>
#include <utility>
#include <vector>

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

// The panel's nodes by name, in the order they are drawn.
std::vector<std::pair<std::string, const engine::Node*>> drawingOrder(const MainWeaponLayer& p) {
    std::vector<std::pair<std::string, const engine::Node*>> nodes = {{"cannon", p.mMachine}};
    const auto group = [&](const char* what, const auto& members) {
        for (size_t part = 0; part < members.size(); ++part) {
            nodes.emplace_back(what + std::to_string(part), members[part]);
        }
    };
    group("icon ", p.mPartIcons);
    group("level ", p.mLevelLabels);
    group("marker ", p.mReadyMarkers);
    group("pieces ", p.mAmountLabels);
    group("small level ", p.mSmallLevelLabels);
    nodes.emplace_back("upgrade icon", p.mUpLevelIcon);
    nodes.emplace_back("one-key button", p.mOnceUpLevelIcon);
    nodes.emplace_back("cursor", p.mCase);
    return nodes;
}

TEST_F(WeaponPanelTest, BuiltFromTheStoreWithEveryNodeInDrawingOrder) {
    givePart(2, 7, 45);
    givePart(4, 30, 3);
    MainWeaponLayer& p = open();
    ASSERT_FLOAT_EQ(w(), 1280);
    ASSERT_FLOAT_EQ(h(), 720);
    const auto named = drawingOrder(p);
    const auto& c = p.getChildren();
    ASSERT_EQ(c.size(), named.size()) << "a node with no name here";
    for (size_t i = 0; i < named.size(); ++i) {
        EXPECT_EQ(c[i].get(), named[i].second) << named[i].first << " is drawn out of order";
        EXPECT_EQ(named[i].second->getLocalZOrder(), 1) << named[i].first;
    }
    const float cx = w() / 2, cy = h() / 2, sy = h() / 6;
    EXPECT_EQ(picture(p.mMachine), "mainweaponlayer/machine.png");
    expectAt(*p.mMachine, cx, cy, "cannon");
    for (int part = 0; part < 5; ++part) {
        const std::string n = " of part " + std::to_string(part);
        EXPECT_EQ(picture(p.mPartIcons[part]), kIconImages[part]);
        expectAt(*p.mPartIcons[part], cx + kIcons[part].x, cy + kIcons[part].y, "icon" + n);

        const engine::BMLabel& level = *p.mLevelLabels[part];
        EXPECT_EQ(level.getFontName(), "mainweaponlayer/bluenumber.fnt");
        expectAt(level, cx + kLevels[part].x, cy + kLevels[part].y, "level" + n);

        const engine::Node& marker = *p.mReadyMarkers[part];
        EXPECT_EQ(picture(&marker), "mainweaponlayer/upleveltip.png");
        EXPECT_EQ(marker.getTag(), part);
        expectAt(marker, cx + kMarkers[part].x, cy + kMarkers[part].y, "marker" + n);
        EXPECT_EQ(marker.isVisible(), part == 2) << "marker" << n;

        const engine::BMLabel& amount = *p.mAmountLabels[part];
        EXPECT_EQ(amount.getFontName(), "mainweaponlayer/rednumber.fnt");
        expectAt(amount, cx + kAmounts[part].x, cy + kAmounts[part].y, "pieces" + n);

        const engine::BMLabel& small = *p.mSmallLevelLabels[part];
        EXPECT_EQ(small.getFontName(), "mainweaponlayer/rednumber.fnt");
        expectAt(small, cx + kSmallLevels[part].x, sy + kSmallLevels[part].y, "small" + n);
    }
    const std::array<std::string, 5> levels = {"0", "0", "7", "0", "30"};
    const std::array<std::string, 5> amounts = {"0/30", "0/30", "45/30", "0/30", "3/30"};
    for (int part = 0; part < 5; ++part) {
        EXPECT_EQ(text(p.mLevelLabels[part]), levels[part]);
        EXPECT_EQ(text(p.mSmallLevelLabels[part]), levels[part]);
        EXPECT_EQ(text(p.mAmountLabels[part]), amounts[part]);
    }
    EXPECT_EQ(picture(p.mUpLevelIcon), "mainweaponlayer/uplevelicon.png");
    EXPECT_FALSE(p.mUpLevelIcon->isVisible());
    expectAt(*p.mUpLevelIcon, 640, 10, "upgrade icon");
    EXPECT_EQ(picture(p.mOnceUpLevelIcon), "mainweaponlayer/onceuplevelicon.png");
    expectAt(*p.mOnceUpLevelIcon, 640, 220, "one-key button");
    EXPECT_EQ(picture(p.mCase), "mainweaponlayer/smallcase_1.png");
    expectAt(*p.mCase, 640, 220, "cursor");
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

TEST_F(WeaponPanelTest, TheOneKeyButtonBlinksWithTheCursorAndStaysLitWhenLeft) {
    MainWeaponLayer& p = open();
    for (int f = 0; f < 25; ++f) {
        frames(1);
        const bool lit = picture(p.mCase) == "mainweaponlayer/smallcase_2.png";
        EXPECT_EQ(picture(p.mOnceUpLevelIcon), lit ? "mainweaponlayer/onceuplevelicon_1.png"
                                                   : "mainweaponlayer/onceuplevelicon.png")
            << "frame " << f;
    }
    while (p.mCaseBlinkCount != 0) {  // to the frame of a step
        frames(1);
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
