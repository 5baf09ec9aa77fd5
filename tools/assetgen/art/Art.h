// SPDX-License-Identifier: MIT
#pragma once

#include <string>
// One entry point per part of the resource tree.

#include "Output.h"

namespace assetgen {

void makeBitmapFonts(Output& out);
void makeBoxes(Output& out);
void makeBattle(Output& out);
void makeCannon(Output& out);
void makeHeroes(Output& out);
void makeHeroPanel(Output& out);
void makeHub(Output& out);
void makeLoading(Output& out);
void makeMonsters(Output& out);
void makeSkinPanel(Output& out);
void makeTitle(Output& out);
// The TV launcher's 320 x 180 banner (the title's sky and logo) as a PNG file.
bool writeTvBanner(const std::string& path);
void makeWeaponPanel(Output& out);

}  // namespace assetgen
