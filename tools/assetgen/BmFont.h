// SPDX-License-Identifier: MIT
#pragma once
// Bitmap fonts in the plain-text BMFont layout, one page PNG beside the .fnt.

#include <string>

#include "Canvas.h"
#include "Output.h"

namespace assetgen {

struct BmFontStyle {
    double size = 32;
    Rgba top = hex(0xffffff);     // fill at the top of a glyph
    Rgba bottom = hex(0xcccccc);  // and at its baseline
    Rgba outline = hex(0x000000);
    double outlineWidth = 2;
    std::string chars = "0123456789";
};

// Writes `rel` (a .fnt path) and its page, named like the font with ".png".
void writeBmFont(Output& out, const std::string& rel, const BmFontStyle& style);

}  // namespace assetgen
