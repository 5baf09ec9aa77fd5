// SPDX-License-Identifier: MIT
#pragma once
// The heroes' looks: one drawing of each hero in each of its five models, used both as
// the separate parts of the battle models and as whole portraits on panels and boxes.

#include <string>

#include "Canvas.h"
#include "Rig.h"

namespace assetgen {

// Draws the whole hero (model 1..5) facing right, centred on (cx, cy), at `scale`
// (1 is the battle size, about 130 units tall).
void paintHero(cairo_t* cr, int hero, int model, double cx, double cy, double scale);

// Adds the hero's parts to a rig under `parent` at (x, y): nodes named prefix + part.
void rigHero(Rig& rig, const std::string& parent, const std::string& prefix, int hero, int model,
             double x, double y, double scale);

// The colour that marks a model (the skin's aura), for frames and name plates.
Rgba modelAccent(int hero, int model);

}  // namespace assetgen
