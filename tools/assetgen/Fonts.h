// SPDX-License-Identifier: MIT
#pragma once
// Text drawn with the font files of the Debian font packages, loaded by path so that
// the output does not depend on the machine's font configuration.

#include <string>

#include "Canvas.h"

namespace assetgen {

enum class Face {
    Hei,       // WenQuanYi Micro Hei: every Chinese caption
    SansBold,  // DejaVu Sans Bold: digits and Latin titles
    Sans,
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    Face face = Face::Hei;
    double size = 32;
    Rgba fill = hex(0xffffff);
    Rgba fillBottom = hex(0xffffff, 0.0);  // alpha 0: flat fill
    Rgba outline = hex(0x000000, 0.0);
    double outlineWidth = 0;
    Rgba glowColour = hex(0x000000, 0.0);
    double glowRadius = 0;
    Align align = Align::Centre;
};

struct TextSize {
    double width, ascent, descent;
};

TextSize measureText(const TextStyle& s, const std::string& utf8);
// Draws one line with its horizontal reference at x (per align) and vertically centred
// on cy (using the font's ascent and descent).
void drawText(cairo_t* cr, const TextStyle& s, const std::string& utf8, double x, double cy);
// Shrinks the size until the line fits maxWidth.
TextStyle fitted(TextStyle s, const std::string& utf8, double maxWidth);

// Sets the face and size on cr (for glyph work in the bitmap-font writer).
void selectFont(cairo_t* cr, Face face, double size);

}  // namespace assetgen
