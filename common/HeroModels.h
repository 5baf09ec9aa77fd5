// SPDX-License-Identifier: MIT
#pragma once

#include "common/SaveKeys.h"

namespace heroes {

inline constexpr int kModelsPerHero = 5;

// Editor file of each hero model: column 0 is the default model, columns 1..4 the models of
// skins 0..3.
using HeroModelTable = const char* const[save::kHeroCount][kModelsPerHero];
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

}  // namespace heroes
