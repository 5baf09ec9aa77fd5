// SPDX-License-Identifier: MIT
#include "engine/render/gl/PictureShape.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine::gl {
namespace {

// Counts of texels that break the rule, summed over every rectangle from the top-left, so
// that any rectangle is checked in constant time.
class Breaks {
  public:
    template <class Rule>
    Breaks(const Pixels& px, Rule ok)
        : mW(px.width + 1), mSum(static_cast<size_t>(mW) * (px.height + 1)) {
        for (int y = 0; y < px.height; ++y) {
            int row = 0;
            for (int x = 0; x < px.width; ++x) {
                row += ok(px.rgba[(static_cast<size_t>(y) * px.width + x) * 4 + 3]) ? 0 : 1;
                at(x + 1, y + 1) = at(x + 1, y) + row;
            }
        }
    }
    bool clean(int x0, int y0, int x1, int y1) const {
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
    }

  private:
    int& at(int x, int y) { return mSum[static_cast<size_t>(y) * mW + x]; }
    int at(int x, int y) const { return mSum[static_cast<size_t>(y) * mW + x]; }
    int mW;
    std::vector<int> mSum;
};

enum class First { Both, Across, Down };

// Grows a rectangle from the middle one texel row or column at a time while the texels it
// takes in keep the rule, in both directions at once or one direction first; then steps a
// texel in from each side that stopped at a texel that breaks it (a picture's own edge
// repeats outward, so there the area really ends).
TexelRect grow(const Pixels& px, const Breaks& b, First first = First::Both) {
    int cx = px.width / 2, cy = px.height / 2;
    if (!b.clean(cx, cy, cx + 1, cy + 1)) {
        return {};
    }
    TexelRect r{cx, cy, cx + 1, cy + 1};
    auto across = [&] {
        bool grew = false;
        if (r.x0 > 0 && b.clean(r.x0 - 1, r.y0, r.x0, r.y1)) {
            --r.x0, grew = true;
        }
        if (r.x1 < px.width && b.clean(r.x1, r.y0, r.x1 + 1, r.y1)) {
            ++r.x1, grew = true;
        }
        return grew;
    };
    auto down = [&] {
        bool grew = false;
        if (r.y0 > 0 && b.clean(r.x0, r.y0 - 1, r.x1, r.y0)) {
            --r.y0, grew = true;
        }
        if (r.y1 < px.height && b.clean(r.x0, r.y1, r.x1, r.y1 + 1)) {
            ++r.y1, grew = true;
        }
        return grew;
    };
    if (first == First::Across) {
        while (across()) {
        }
    } else if (first == First::Down) {
        while (down()) {
        }
    }
    bool grew = true;
    while (grew) {
        grew = across();
        grew = down() || grew;
    }
    if (r.x0 > 0) {
        ++r.x0;
    }
    if (r.y0 > 0) {
        ++r.y0;
    }
    if (r.x1 < px.width) {
        --r.x1;
    }
    if (r.y1 < px.height) {
        --r.y1;
    }
    return r.empty() ? TexelRect{} : r;
}

// The box of the texels that are not fully transparent, a texel wider on each side (within
// the picture).
TexelRect visibleBox(const Pixels& px) {
    TexelRect r{px.width, px.height, 0, 0};
    for (int y = 0; y < px.height; ++y) {
        const std::uint8_t* row = &px.rgba[static_cast<size_t>(y) * px.width * 4];
        int first = 0;
        while (first < px.width && row[first * 4 + 3] == 0) {
            ++first;
        }
        if (first == px.width) {
            continue;
        }
        int last = px.width - 1;
        while (row[last * 4 + 3] == 0) {
            --last;
        }
        r.x0 = std::min(r.x0, first), r.x1 = std::max(r.x1, last + 1);
        r.y0 = std::min(r.y0, y), r.y1 = y + 1;
    }
    if (r.empty()) {
        return {};
    }
    return {std::max(0, r.x0 - 1), std::max(0, r.y0 - 1), std::min(px.width, r.x1 + 1),
            std::min(px.height, r.y1 + 1)};
}

}  // namespace

PictureShape analyseShape(const Pixels& px) {
    PictureShape s;
    if (px.width <= 0 || px.height <= 0 ||
        px.rgba.size() < static_cast<size_t>(px.width) * px.height * 4) {
        return s;
    }
    s.uniform = true;
    std::memcpy(s.colour.data(), px.rgba.data(), 4);
    for (size_t i = 4; i < px.rgba.size(); i += 4) {
        if (std::memcmp(&px.rgba[i], s.colour.data(), 4) != 0) {
            s.uniform = false;
            break;
        }
    }
    s.shown = {0, 0, px.width, px.height};
    if (px.opaque) {
        s.core = {0, 0, px.width, px.height};
        return s;
    }
    if (s.uniform) {
        return s;
    }
    s.shown = visibleBox(px);
    if (px.width < kShapeMinSide && px.height < kShapeMinSide) {
        return s;
    }
    s.hole = grow(px, Breaks(px, [](std::uint8_t a) { return a == 0; }));
    if (s.hole.empty()) {
        Breaks opaque(px, [](std::uint8_t a) { return a == 255; });
        TexelRect wide = grow(px, opaque, First::Across);
        TexelRect tall = grow(px, opaque, First::Down);
        bool wideFirst = wide.area() >= tall.area();
        s.core = wideFirst ? wide : tall;
        s.core2 = wideFirst ? tall : wide;
        if (s.core2 == s.core) {
            s.core2 = {};
        }
    }
    return s;
}

}  // namespace engine::gl
