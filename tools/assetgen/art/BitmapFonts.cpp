// SPDX-License-Identifier: MIT
// The game's bitmap fonts. Each holds the glyphs its labels print, in the colour its name
// says; the two names used both in the battle folder and in the main-weapon panel's folder
// ("rednumber", "bluenumber") are drawn identically, so either lookup gives the same font.

#include "BmFont.h"
#include "art/Art.h"

namespace assetgen {

namespace {

BmFontStyle style(double size, uint32_t top, uint32_t bottom, uint32_t outline, const char* chars) {
    BmFontStyle s;
    s.size = size;
    s.top = hex(top);
    s.bottom = hex(bottom);
    s.outline = hex(outline);
    s.outlineWidth = size >= 30 ? 3 : 2;
    s.chars = chars;
    return s;
}

// Digits everywhere; the minus sign as well in case a value ever dips below zero.
constexpr const char* kDigits = "0123456789-";

}  // namespace

void makeBitmapFonts(Output& out) {
    // Battle counters: gold (yellow), countdown (white on the clock), mission (blue).
    writeBmFont(out, "gamescene/gameyellownumber.fnt",
                style(30, 0xfff6b0, 0xf0b020, 0x4a2a00, kDigits));
    writeBmFont(out, "gamescene/countdownnumber.fnt",
                style(28, 0xffffff, 0xc8e8ff, 0x102040, kDigits));
    const BmFontStyle blue = style(26, 0xc8ecff, 0x2a8aff, 0x0a1a4a, "0123456789-/");
    writeBmFont(out, "gamescene/bluenumber.fnt", blue);
    writeBmFont(out, "mainweaponlayer/bluenumber.fnt", blue);
    // Durability label under the bar: white digits and the percent sign, small enough to
    // stay clear of the repair message that starts just below it.
    writeBmFont(out, "gamescene/rennumber1.fnt",
                style(17, 0xffffff, 0xe0e0e0, 0x202020, "0123456789-%"));
    // Numbers rising from monsters (orange), critical ones (gold, bigger), boss damage (red).
    writeBmFont(out, "gamescene/hurtnumber.fnt", style(30, 0xffd0a0, 0xff7a20, 0x401000, kDigits));
    writeBmFont(out, "gamescene/doublenumber.fnt",
                style(40, 0xffffc0, 0xffc000, 0x602000, kDigits));
    const BmFontStyle red = style(26, 0xffb0a0, 0xe82020, 0x3a0000, "0123456789-/");
    writeBmFont(out, "gamescene/rednumber.fnt", red);
    writeBmFont(out, "mainweaponlayer/rednumber.fnt", red);
    // Hero panel: levels and percentages in purple, prices in yellow.
    writeBmFont(out, "startscene/purplenumber.fnt",
                style(20, 0xf0c8ff, 0xa040e0, 0x200830, "0123456789-%"));
    writeBmFont(out, "startscene/yellownumber.fnt",
                style(24, 0xfff6b0, 0xf0b020, 0x3a2000, kDigits));
}

}  // namespace assetgen
