#pragma once

#include "engine/math/Geometry.h"

namespace battle {

inline constexpr int kHeroCount = 6;
inline constexpr int kModelsPerHero = 5;

// Editor file of each hero model: column 0 is the default model, columns 1..4 the models of
// skins 0..3.
using HeroModelTable = const char* const[kHeroCount][kModelsPerHero];
inline constexpr HeroModelTable kHeroModels = {
    {"ralen/ralen1/ralen1.csb", "ralen/ralen2/ralen2.csb", "ralen/ralen3/ralen3.csb",
     "ralen/ralen4/ralen4.csb", "ralen/ralen5/ralen5.csb"},
    {"kivo/kivo1/kivo1.csb", "kivo/kivo2/kivo2.csb", "kivo/kivo3/kivo3.csb", "kivo/kivo4/kivo4.csb",
     "kivo/kivo5/kivo5.csb"},
    {"dostra/dostra1/dostra1.csb", "dostra/dostra2/dostra2.csb", "dostra/dostra3/dostra3.csb",
     "dostra/dostra4/dostra4.csb", "dostra/dostra5/dostra5.csb"},
    {"maruk/maruk1/maruk1.csb", "maruk/maruk2/maruk2.csb", "maruk/maruk3/maruk3.csb",
     "maruk/maruk4/maruk4.csb", "maruk/maruk5/maruk5.csb"},
    {"pelna/pelna1/pelna1.csb", "pelna/pelna2/pelna2.csb", "pelna/pelna3/pelna3.csb",
     "pelna/pelna4/pelna4.csb", "pelna/pelna5/pelna5.csb"},
    {"travo/travo1/travo1.csb", "travo/travo2/travo2.csb", "travo/travo3/travo3.csb",
     "travo/travo4/travo4.csb", "travo/travo5/travo5.csb"},
};

// Where each hero stands in the battle; heroes 3..5 stand on the right edge, facing left.
struct HeroPlace {
    float x;
    float yFromMiddle;  // added to H/2
    int z;
    bool flipped;
};
inline constexpr HeroPlace kHeroPlaces[kHeroCount] = {
    {70, -70, 2, false},  {70, 80, 3, false},  {70, 200, 2, false},
    {1210, -70, 4, true}, {1210, 80, 3, true}, {1210, 200, 2, true},
};

// A hero's bullet: its editor file and where it starts relative to the hero node. The +100
// in x holds for the right-hand heroes too, so their bullets start off the right edge.
struct BulletKind {
    const char* file;
    engine::Vec2 offset;
};
inline constexpr BulletKind kBullets[kHeroCount] = {
    {"ralenzidan/ralenzidan.csb", {100, 0}},     {"kivozidan/kivozidan.csb", {100, 0}},
    {"dostrajineng/dostrajineng.csb", {100, 0}}, {"travozidan1/travozidan1.csb", {100, 0}},
    {"pelnazidan/pelnazidan.csb", {100, 70}},    {"travozidan1/travozidan1.csb", {100, 0}},
};

}  // namespace battle
