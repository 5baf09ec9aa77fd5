// SPDX-License-Identifier: MIT
#pragma once
// Pieces of interface art that many screens share: captions, buttons, frames, tips.

#include <string>

#include "Canvas.h"
#include "Draw.h"
#include "Fonts.h"

namespace assetgen {

// White text with a dark outline, the house style for captions on pictures.
TextStyle captionStyle(double size, Rgba fill = hex(0xffffff), Rgba outline = hex(0x1a1026));

// A transparent picture just big enough for one line of text.
Canvas captionImage(const std::string& text, const TextStyle& st, int padX = 6, int padY = 4);
// Fixed-size transparent picture with the text fitted and centred.
Canvas captionBox(const std::string& text, TextStyle st, int w, int h);

// A rising message: a dark rounded banner with a coloured border and a caption.
Canvas tipBanner(const std::string& text, Rgba accent, int w, int h, const std::string& sub = "");

// A panel's title on a tab over its top border, centred on x.
void panelTitle(cairo_t* cr, const std::string& text, double x, Rgba colour);

// A rounded button with a caption; lit adds the glow and brighter body of the highlight.
Canvas button(const std::string& text, int w, int h, Rgba base, double lit);

// A selection frame (transparent inside); lit brightens it and adds a halo.
Canvas selectionFrame(int w, int h, Rgba colour, double lit, double radius = 14);

// A round icon button showing an arrow (0 up, 1 down, 2 left, 3 right).
Canvas arrowIcon(int size, int direction, Rgba colour, double lit = 0);

// A remote-control key: rounded square with an arrow or a label.
Canvas keyIcon(int size, int direction, const std::string& label);

// A gold padlock, drawn over locked heroes.
Canvas padlock(int w, int h);

// Panel style helpers.
PanelStyle bluePanel();
PanelStyle woodPanel();

}  // namespace assetgen
