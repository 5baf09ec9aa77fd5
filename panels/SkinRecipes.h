// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "common/SaveKeys.h"

// The skin pieces and the recipes that mix them into skins. A recipe is indexed
// hero * 4 + skin; the piece kind is the index of "SkinAmount_%d".
namespace skins {

inline constexpr int kHeroCount = save::kHeroCount;
inline constexpr int kSkinsPerHero = save::kSkinsPerHero;
inline constexpr int kRecipeCount = kHeroCount * kSkinsPerHero;
inline constexpr int kPieceKinds = save::kSkinPieceKinds;

// The word that names each kind's three pictures.
inline constexpr const char* kPieceWords[kPieceKinds] = {
    "jolvo",  "pelna",  "iskarveld", "nesko", "lumaq",  "morvel", "sivok",  "rustam", "elvat",
    "orvane", "travo",  "dostra",    "brimo", "quenli", "hesker", "wexor",  "gorlan", "tolmar",
    "kivo",   "fimbra", "vantor",    "prask", "calvek", "ulvek",  "dunsor", "kerrin",
};

struct Recipe {
    int left;   // piece kind of the left column
    int right;  // piece kind of the right column
};

inline constexpr Recipe kRecipes[kRecipeCount] = {
    {12, 14}, {22, 18}, {24, 2},  {11, 0},   // hero 0
    {18, 19}, {18, 25}, {18, 4},  {1, 10},   // hero 1
    {11, 5},  {11, 3},  {11, 9},  {8, 9},    // hero 2
    {19, 21}, {16, 13}, {18, 7},  {11, 6},   // hero 3
    {1, 14},  {1, 22},  {1, 16},  {1, 24},   // hero 4
    {10, 17}, {10, 23}, {10, 20}, {10, 15},  // hero 5
};

inline constexpr int recipeIndex(int hero, int skin) {
    return hero * kSkinsPerHero + skin;
}

inline constexpr const char* kHeroNameImages[kHeroCount] = {
    "skinlayer/ralenheroname.png",  "skinlayer/kivoheroname.png",  "skinlayer/dostraheroname.png",
    "skinlayer/marukeheroname.png", "skinlayer/pelnaheroname.png", "skinlayer/travoheroname.png",
};

// The three pictures of a kind: the piece, its name and its description.
enum class PiecePicture { Skin, Name, Tip };

inline std::string piecePicture(int kind, PiecePicture which) {
    static constexpr const char* kSuffix[] = {"skin.png", "name.png", "tip.png"};
    return std::string("skinlayer/") + kPieceWords[kind] + kSuffix[static_cast<int>(which)];
}

}  // namespace skins
