// SPDX-License-Identifier: MIT
#pragma once

namespace hub {

// One of the hub's four cases: its pictures, its place and the door behind it.
struct CaseLook {
    const char* name;
    const char* normal;  // not selected
    const char* phase0;  // selected, blink phase 0
    const char* phase1;  // selected, blink phase 1
    bool centred;        // x is W/2; otherwise the fixed x below
    float x, y;
    const char* door;  // editor file; the door of case i has tag i + 1
    bool doorLoops;
};

// By case index: 0 game, 1 main weapon, 2 hero, 3 skin.
inline constexpr CaseLook kCases[] = {
    {"GameTip", "startscene/gametip_1.png", "startscene/gametip_2.png", "startscene/gametip_3.png",
     true, 0, 90, "men4/men4.csb", true},
    {"MainWeaponTip", "startscene/mainweapontip_1.png", "startscene/mainweapontip_2.png",
     "startscene/mainweapontip_3.png", true, 0, 540, "men3/men3.csb", false},
    {"HeroTip", "startscene/herotip_1.png", "startscene/herotip_2.png", "startscene/herotip_3.png",
     false, 150, 540, "men1/men1.csb", false},
    {"SkinTip", "startscene/skintip_1.png", "startscene/skintip_2.png", "startscene/skintip_3.png",
     false, 1110, 540, "men2/men2.csb", false},
};

// The case selected after a move, by [selected now][direction: up, down, left, right].
// The game case sits below the main-weapon case; hero, main weapon and skin stand in a row
// from left to right, and Left and Right wrap around that row.
inline constexpr int kCaseMoves[4][4] = {
    {1, 1, 2, 3},
    {0, 0, 2, 3},
    {0, 0, 3, 1},
    {0, 0, 1, 2},
};

}  // namespace hub
