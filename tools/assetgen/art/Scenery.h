// SPDX-License-Identifier: MIT
#pragma once
// Landscape pieces for the full-screen backgrounds.

#include "Canvas.h"

namespace assetgen {

// A band of hills: the top edge is a sum of fixed waves around baseY, filled to the bottom.
void hills(cairo_t* cr, double width, double height, double baseY, double amp, double phase,
           Rgba top, Rgba bottom);
void cloud(cairo_t* cr, double cx, double cy, double s, double alpha = 0.9);
void pine(cairo_t* cr, double x, double groundY, double h, Rgba c);
void skyGradient(cairo_t* cr, double w, double h, Rgba top, Rgba bottom);
// Small stars from a fixed sequence (the same on every run).
void starField(cairo_t* cr, double w, double h, int count, unsigned seed);

}  // namespace assetgen
