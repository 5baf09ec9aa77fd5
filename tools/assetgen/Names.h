// SPDX-License-Identifier: MIT
#pragma once
// Every resource name the game looks up, with the screen that uses it. The generator
// checks each one against the written tree through the game's own lookup order.

#include <string>
#include <vector>

namespace assetgen {

struct NameUse {
    std::string name;
    std::string usedBy;
};

std::vector<NameUse> gameNames();

// Hero words of the resource folders and of the hero panel's pictures, by hero index.
extern const char* const kHeroFolder[6];   // ralen kivo dostra maruk pelna travo
extern const char* const kHeroPicture[6];  // ralen kivo dostra maruke pelna travo
// Display names shown by the battle's hero-join box (each ends in ".").
extern const char* const kHeroDisplayName[6];
// Piece kinds of the skin panel, by "SkinAmount_%d" index.
extern const char* const kPieceWord[26];

}  // namespace assetgen
