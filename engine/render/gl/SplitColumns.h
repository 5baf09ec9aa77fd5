// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/gl/FramePlan.h"

namespace engine::gl {

// One strip of the split-columns transition, in frame pixels (GL rows, bottom first): where it
// is drawn, and how far the old scene is shifted up (down for a negative one).
struct Strip {
    int x, y, width, height;
    float shiftY;  // design units
};

// The old scene's strips at progress 0..1, in a frame of width x height pixels drawn at scale
// pixels per design unit. Each strip slides off, alternately up and down, by the frame's
// height over the transition, uncovering the new scene beneath.
std::vector<Strip> splitColumns(int frameWidth, int frameHeight, float scale, float progress);

// The strips that are not empty, as boxes in design units, for a frame whose design origin
// lies at origin (pixels).
std::vector<Box> stripBoxes(const std::vector<Strip>& strips, Vec2 origin, float scale);

}  // namespace engine::gl
