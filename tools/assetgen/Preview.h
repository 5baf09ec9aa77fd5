// SPDX-License-Identifier: MIT
#pragma once
// Draws an editor file's node tree at one timeline frame, the way the game's loader is
// meant to: for contact sheets while drawing and for the tests that check animations move.

#include <string>

#include "Canvas.h"
#include "Csb.h"
#include "Output.h"

namespace assetgen {

// Renders `file` at `frame` onto cr with its origin at (cx, cy), pictures read from the
// written tree. Atlas frames are cut from the atlas "B.plist" beside its page "B/B.png".
void renderCsb(const CsbFile& file, const Output& out, int frame, cairo_t* cr, double cx, double cy,
               double scale);

// One sheet per editor file: the first, middle and last frame of every animation.
void writeContactSheets(const Output& out, const std::string& dir);

}  // namespace assetgen
