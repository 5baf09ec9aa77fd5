// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "common/Prices.h"
#include "common/SaveKeys.h"

// The hero roster's fixed content and gold rules: pictures per hero and weapon, grade
// letters, the price of a weapon level and the price of unlocking a hero.
namespace roster {

inline constexpr int kHeroCount = save::kHeroCount;
inline constexpr int kWeaponCount = save::kWeaponCount;

inline constexpr int kUnlockPrice = prices::kHero;

// Level L to L + 1 costs 30 (L + 1): 30 for the first level, 900 for the last.
constexpr int levelPrice(int level) {
    return 30 * level + 30;
}
// Levels run 0..30; anything past 29 can no longer be raised.
constexpr bool isTopLevel(int level) {
    return level > 29;
}

inline constexpr const char* kHeroNameImage[kHeroCount] = {
    "herolayer/ralenname.png",  "herolayer/kivoname.png",  "herolayer/dostraname.png",
    "herolayer/marukename.png", "herolayer/pelnaname.png", "herolayer/travoname.png",
};

// The word the weapon pictures start with; hero 3's is "maruke", not its folder "maruk".
inline constexpr const char* kHeroPictureWord[kHeroCount] = {
    "ralen", "kivo", "dostra", "maruke", "pelna", "travo",
};

// What a weapon picture shows, named by the word after the hero's.
enum class WeaponPicture { Name, Picture, Text };
inline constexpr const char* kWeaponPictureKind[] = {"zhuangbeiming", "zhuangbei", "zhuangbeizi"};

// Grade letters beside the weapons; they take part in no rule.
inline constexpr char kGrade[kHeroCount][kWeaponCount] = {
    {'s', 'a', 'c'}, {'a', 'a', 's'}, {'s', 'b', 'a'},
    {'s', 'b', 'b'}, {'s', 'b', 'a'}, {'b', 's', 'a'},
};

// "herolayer/" + hero word + kind word + weapon number 1..3 + ".png".
std::string weaponPicture(int hero, int weapon, WeaponPicture kind);
// "herolayer/s.png" and the like.
std::string gradeImage(int hero, int weapon);
// "herolayer/headicon_1.png" for hero 0, up to headicon_6.
std::string headIcon(int hero);

}  // namespace roster
