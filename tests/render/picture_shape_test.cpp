// SPDX-License-Identifier: MIT
// What a picture's alpha says about drawing it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/gl/PictureShape.h"

namespace render_test {
namespace {

using engine::gl::analyseShape;
using engine::gl::Pixels;
using engine::gl::TexelRect;

Pixels picture(int w, int h, const std::function<int(int, int)>& alpha) {
    Pixels p;
    p.width = w, p.height = h;
    p.rgba.resize(static_cast<size_t>(w) * h * 4);
    p.opaque = true;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
            int a = alpha(x, y);
            px[0] = static_cast<std::uint8_t>(a * (x % 7) / 7), px[1] = 0, px[2] = 0;
            px[3] = static_cast<std::uint8_t>(a);
            p.opaque = p.opaque && a == 255;
        }
    }
    return p;
}

struct ShapeCase {
    const char* name;
    int w, h;
    std::function<int(int, int)> alpha;
    TexelRect hole, core, core2, shown;
};

class PictureShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PictureShapeTest, FindsTheSeeThroughOrOpaqueMiddle) {
    const ShapeCase& c = GetParam();
    Pixels px = picture(c.w, c.h, c.alpha);
    auto s = analyseShape(px);
    EXPECT_EQ(s.hole, c.hole);
    EXPECT_EQ(s.core, c.core);
    EXPECT_EQ(s.core2, c.core2);
    EXPECT_EQ(s.shown, c.shown);
    EXPECT_FALSE(s.uniform);
    // Whatever it found really is so, a texel beyond its edge included where that is inside.
    auto check = [&](const TexelRect& r, int want) {
        for (int y = std::max(0, r.y0 - 1); y < std::min(c.h, r.y1 + 1) && !r.empty(); ++y) {
            for (int x = std::max(0, r.x0 - 1); x < std::min(c.w, r.x1 + 1); ++x) {
                ASSERT_EQ(c.alpha(x, y), want) << x << ", " << y;
            }
        }
    };
    check(s.hole, 0);
    check(s.core, 255);
    check(s.core2, 255);
    // Nothing but transparent texels outside the visible box, nor a texel inside its edges
    // where those are not the picture's own.
    const TexelRect& v = s.shown;
    TexelRect inner{v.x0 + (v.x0 > 0), v.y0 + (v.y0 > 0), v.x1 - (v.x1 < c.w), v.y1 - (v.y1 < c.h)};
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
            if (x < inner.x0 || x >= inner.x1 || y < inner.y0 || y >= inner.y1) {
                ASSERT_EQ(c.alpha(x, y), 0) << x << ", " << y;
            }
        }
    }
}

int frameAlpha(int x, int y) {
    return x < 10 || x >= 190 || y < 30 ? 255 : 0;  // rails and a top bar, open below
}
int softPanel(int x, int y) {
    bool corner = (x < 8 || x >= 192) && (y < 8 || y >= 92);
    return corner ? 100 : 255;
}
int blob(int x, int y) {
    return x >= 60 && x < 140 && y >= 30 && y < 70 ? 120 : 0;  // transparent margins around
}
int speckled(int x, int y) {
    return (x * 7 + y * 3) % 5 == 0 ? 255 : 40;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureShapeTest,
    ::testing::Values(
        // The middle stops a texel short of the rails and the bar; the open bottom is kept.
        ShapeCase{"Frame", 200, 100, frameAlpha, {11, 31, 189, 100}, {}, {}, {0, 0, 200, 100}},
        ShapeCase{"Opaque",
                  100,
                  80,
                  [](int, int) { return 255; },
                  {},
                  {0, 0, 100, 80},
                  {},
                  {0, 0, 100, 80}},
        // Soft corners leave an opaque cross: both its bars, the larger first.
        ShapeCase{"SoftCorners",
                  200,
                  100,
                  softPanel,
                  {},
                  {9, 0, 191, 100},
                  {0, 9, 200, 91},
                  {0, 0, 200, 100}},
        ShapeCase{"Speckled", 200, 100, speckled, {}, {}, {}, {0, 0, 200, 100}},
        // The visible box keeps a texel of margin on each side.
        ShapeCase{"Margins", 200, 100, blob, {}, {}, {}, {59, 29, 141, 71}},
        // Small pictures are not worth a middle; their margins are found all the same.
        ShapeCase{"Small",
                  40,
                  40,
                  [](int x, int) { return x < 4 ? 255 : 0; },
                  {},
                  {},
                  {},
                  {0, 0, 5, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureShape, OneColourIsUniform) {
    Pixels p;
    p.width = p.height = 8;
    for (int i = 0; i < 64; ++i) {
        p.rgba.insert(p.rgba.end(), {10, 10, 30, 160});
    }
    auto s = analyseShape(p);
    EXPECT_TRUE(s.uniform);
    EXPECT_EQ(s.colour[2], 30);
    EXPECT_EQ(s.colour[3], 160);
    p.rgba[5 * 4] = 11;
    EXPECT_FALSE(analyseShape(p).uniform);
}

}  // namespace
}  // namespace render_test
