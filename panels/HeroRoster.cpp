// SPDX-License-Identifier: MIT
#include "panels/HeroRoster.h"

namespace roster {

std::string weaponPicture(int hero, int weapon, WeaponPicture kind) {
    return std::string("herolayer/") + kHeroPictureWord[hero] +
           kWeaponPictureKind[static_cast<int>(kind)] + std::to_string(weapon + 1) + ".png";
}

std::string gradeImage(int hero, int weapon) {
    return std::string("herolayer/") + kGrade[hero][weapon] + ".png";
}

std::string headIcon(int hero) {
    return "herolayer/headicon_" + std::to_string(hero + 1) + ".png";
}

}  // namespace roster
