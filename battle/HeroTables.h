// SPDX-License-Identifier: MIT
#pragma once

#include "common/SaveKeys.h"
#include "engine/math/Geometry.h"

namespace battle {

// One hero count for the whole game: the store's.
using save::kHeroCount;

// The gold counter in the top bar, where the coins fly to.
inline constexpr engine::Vec2 kGoldCounterAt{390, 685};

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
