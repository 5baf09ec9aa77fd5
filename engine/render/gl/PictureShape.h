// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/Bitmap.h"

namespace engine::gl {

// A decoded picture in premultiplied RGBA, rows top first.
using Pixels = engine::Bitmap;

// A rectangle of texels, [x0, x1) x [y0, y1), rows top first.
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool operator==(const TexelRect&) const = default;
};

// What a picture's alpha says about drawing it, found once when it is decoded: a frame or
// border leaves a see-through middle that need not be drawn, an opaque middle hides what
// lies under it, and a picture of one colour can be folded into what it is drawn over. The
// rectangles keep a texel away from their area's edge, so that filtered samples inside them
// see only texels of the area.
struct PictureShape {
    TexelRect hole;   // every texel fully transparent
    TexelRect core;   // every texel fully opaque
    TexelRect core2;  // a second such rectangle across the first (soft corners leave a cross)
    // Every texel that is not fully transparent, and a texel around them: a filtered sample
    // outside it reads only transparent texels, so a quad need not cover the rest. Empty
    // where not known.
    TexelRect shown;
    bool uniform = false;
    std::array<std::uint8_t, 4> colour{};  // the one premultiplied colour, when uniform
};

// Pictures smaller than this on both sides are not worth the work.
inline constexpr int kShapeMinSide = 64;

PictureShape analyseShape(const Pixels& px);

}  // namespace engine::gl
