// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "common/SaveKeys.h"

// The workshop's fixed data: the cannon's parts, where their nodes stand, the six cases the
// cursor moves among and the pictures of the panel.
namespace weapon {

inline constexpr int kPartCount = save::kPartCount;
inline constexpr int kCaseCount = kPartCount + 1;  // case 0 is the one-key upgrade
inline constexpr int kOnceUpLevelCase = 0;
inline constexpr int kMaxLevel = 30;
inline constexpr int kPiecesPerLevel = 30;

inline constexpr int partOfCase(int c) {
    return c - 1;
}

struct Offset {
    float x;
    float y;
};

// Per part, in part order: machine base, cabin, gun, barrel, magazine.
inline constexpr std::array<const char*, kPartCount> kPartIcons = {
    "mainweaponlayer/machinebaseicon.png", "mainweaponlayer/cabinicon.png",
    "mainweaponlayer/gunicon.png",         "mainweaponlayer/barrelicon.png",
    "mainweaponlayer/magazineicon.png",
};
// Offsets from the centre of the screen (W/2, H/2).
inline constexpr std::array<Offset, kPartCount> kIconOffsets = {
    {{180, -100}, {-175, -95}, {-210, 80}, {215, 80}, {5, 185}}};
inline constexpr std::array<Offset, kPartCount> kLevelOffsets = {
    {{200, -57}, {-155, -52}, {-190, 123}, {235, 123}, {25, 228}}};
inline constexpr std::array<Offset, kPartCount> kReadyMarkerOffsets = {
    {{140, -70}, {-215, -65}, {-250, 110}, {175, 110}, {-35, 215}}};
inline constexpr std::array<Offset, kPartCount> kAmountOffsets = {
    {{180, -145}, {-175, -140}, {-210, 35}, {215, 35}, {5, 140}}};
// The small level numbers stand in the strip below the cannon: offsets from (W/2, H/6).
inline constexpr std::array<Offset, kPartCount> kSmallLevelOffsets = {
    {{145, -15}, {-15, -15}, {-45, 10}, {110, 10}, {45, 30}}};

// Where the cursor stands for each case, in panel coordinates.
inline constexpr std::array<int, kCaseCount> kCaseX = {640, 820, 465, 430, 855, 645};
inline constexpr std::array<int, kCaseCount> kCaseY = {220, 275, 280, 455, 455, 560};
// The upgrade icon stands this far below a part's case, and the hidden one below case 0.
inline constexpr int kUpLevelIconBelowPart = 90;
inline constexpr int kUpLevelIconBelowOnceCase = 55;
inline constexpr int kUpLevelIconAtStartBelow = 210;

// The case selected after each arrow key, by the case selected now.
struct Neighbours {
    int up;
    int down;
    int left;
    int right;
};
inline constexpr std::array<Neighbours, kCaseCount> kNavigation = {{
    {1, 5, 2, 1},
    {4, 0, 2, 4},
    {3, 0, 3, 1},
    {5, 2, 4, 5},
    {5, 1, 5, 3},
    {0, 0, 3, 4},
}};

inline constexpr const char* kMachineImage = "mainweaponlayer/machine.png";
inline constexpr const char* kReadyMarkerImage = "mainweaponlayer/upleveltip.png";
inline constexpr const char* kUpLevelIconImage = "mainweaponlayer/uplevelicon.png";
inline constexpr const char* kOnceUpLevelImage = "mainweaponlayer/onceuplevelicon.png";
inline constexpr const char* kOnceUpLevelLitImage = "mainweaponlayer/onceuplevelicon_1.png";
inline constexpr const char* kBlueFont = "mainweaponlayer/bluenumber.fnt";
inline constexpr const char* kRedFont = "mainweaponlayer/rednumber.fnt";
// Cursor pictures by blink phase: the big frame on a part, the small one on case 0.
inline constexpr std::array<const char*, 2> kBigCase = {"mainweaponlayer/bigcase_1.png",
                                                        "mainweaponlayer/bigcase_2.png"};
inline constexpr std::array<const char*, 2> kSmallCase = {"mainweaponlayer/smallcase_1.png",
                                                          "mainweaponlayer/smallcase_2.png"};
inline constexpr int kBlinkEveryFrames = 10;

// Upgrade feedback.
inline constexpr const char* kLackFrameTipImage = "mainweaponlayer/lackframetip.png";
inline constexpr const char* kLackFrameTipName = "LackFrameTip";
inline constexpr float kLackFrameTipRise = 1.0f;
inline constexpr const char* kMaxLevelTipName = "maxLevel";
struct MaxLevelTip {
    const char* image;
    float rise;
};
inline constexpr MaxLevelTip kAllPartsAtMax{"mainweaponlayer/maxlevel_1.png", 1.0f};
inline constexpr MaxLevelTip kPartAtMax{"mainweaponlayer/maxlevel_2.png", 0.75f};
inline constexpr float kTipRiseBy = 50;
inline constexpr int kTipZ = 10;

inline constexpr const char* kArrowTipName = "ArrowTip_%d";
inline constexpr const char* kArrowTipFirstImage = "mainweaponlayer/arrowtip_1.png";
inline constexpr const char* kArrowTipFrames = "mainweaponlayer/arrowtip_%d.png";
inline constexpr int kArrowTipFirstFrame = 2;
inline constexpr int kArrowTipLastFrame = 4;
inline constexpr float kArrowTipFrameWidth = 78;
inline constexpr float kArrowTipFrameHeight = 105;
inline constexpr float kArrowTipPerFrame = 0.2f;
inline constexpr float kArrowTipAboveIcon = 40;
inline constexpr int kArrowTipZ = 2;
// The three frames of the arrow take 0.6 s; the finish removes every arrow of the press.
inline constexpr float kArrowTipSeconds = 0.6f;

}  // namespace weapon
