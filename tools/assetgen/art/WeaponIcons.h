// SPDX-License-Identifier: MIT
#pragma once
// Small pictures of the heroes' eighteen weapons, for the hero panel's rows.

#include "Canvas.h"

namespace assetgen {

// Draws weapon w (0..2) of hero h (0..5) centred in a size x size square at (x, y).
void paintWeaponIcon(cairo_t* cr, int hero, int weapon, double x, double y, double size);

}  // namespace assetgen
