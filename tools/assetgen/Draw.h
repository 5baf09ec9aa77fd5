// SPDX-License-Identifier: MIT
#pragma once
// Drawing helpers shared by every screen's art: paths, gradients, glows, panels.

#include <functional>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace assetgen {

using PathFn = std::function<void(cairo_t*)>;

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double turn = 0);

// Fills the path with a vertical gradient from top colour (at y0) to bottom (at y1).
void fillVertical(cairo_t* cr, const PathFn& path, double y0, double y1, Rgba top, Rgba bottom);
void fillRadial(cairo_t* cr, const PathFn& path, double cx, double cy, double r, Rgba inner,
                Rgba outer);
void fill(cairo_t* cr, const PathFn& path, Rgba c);
void stroke(cairo_t* cr, const PathFn& path, Rgba c, double width);
// A soft halo around the path: wide translucent strokes narrowing inwards.
void glow(cairo_t* cr, const PathFn& path, Rgba c, double radius);

struct PanelStyle {
    Rgba top = hex(0x2b3f6b);
    Rgba bottom = hex(0x16203a);
    Rgba border = hex(0xd9b45a);
    double borderWidth = 4;
    double radius = 18;
    Rgba glowColour = hex(0xffe58a, 0.0);  // alpha 0: no glow
    double glowRadius = 0;
};

// A framed panel filling (x, y, w, h): gradient body, border, inner highlight line.
void panel(cairo_t* cr, double x, double y, double w, double h, const PanelStyle& s);

// The look of lit ("_1", "_2", "_3") variants: brighter body and a warm halo.
PanelStyle litStyle(PanelStyle s, double amount = 1.0);

// Shapes used by many icons.
void arrowShape(cairo_t* cr, double cx, double cy, double size, int direction);  // 0 up 1 down
                                                                                 // 2 left 3 right
void coin(cairo_t* cr, double cx, double cy, double r);
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba c);

}  // namespace assetgen
