// SPDX-License-Identifier: MIT
// What of a frame's quads is drawn, worked out without a GPU.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gl/FramePlan.h"

namespace render_test {
namespace {

using engine::Vec2;
using engine::gl::Box;
using engine::gl::Plan;
using engine::gl::PlanQuad;
using engine::gl::Vertex;

const Box kFrame{0, 0, 1280, 720};

// An axis-aligned quad over the box with texture coordinates 0..1 across it.
PlanQuad quad(Box b, unsigned texture = 1) {
    PlanQuad q;
    q.texture = texture;
    q.corner[0] = {b.x0, b.y0}, q.corner[1] = {b.x1, b.y0};
    q.corner[2] = {b.x0, b.y1}, q.corner[3] = {b.x1, b.y1};
    q.uv[0] = {0, 1}, q.uv[1] = {1, 1}, q.uv[2] = {0, 0}, q.uv[3] = {1, 0};
    q.bounds = b;
    q.axisAligned = true;
    return q;
}

PlanQuad opaque(Box b, unsigned texture = 2) {
    PlanQuad q = quad(b, texture);
    q.opaque = true;
    q.core = b;
    return q;
}

Plan plan(const std::vector<PlanQuad>& quads, bool onlyWhatShows = true) {
    Plan p;
    engine::gl::planFrame(quads, kFrame, 16384, onlyWhatShows, p);
    return p;
}

TEST(FramePlan, WhatAnOpaqueCoreHidesIsCutAwayAndCoordinatesFollow) {
    PlanQuad under = quad({0, 0, 600, 400});
    PlanQuad panel = quad({100, 100, 300, 300}, 3);
    panel.core = {110, 110, 290, 290};
    PlanQuad small = quad({150, 150, 200, 200});  // wholly under the panel's core
    Plan p = plan({opaque(kFrame), under, small, panel});
    EXPECT_FALSE(p.batches.front().blend);  // the backdrop
    EXPECT_TRUE(p.coversFrame);
    EXPECT_EQ(p.hidden, 1);  // the small quad
    // The backdrop loses the core; the big quad loses the core too.
    float core = 180 * 180;
    EXPECT_FLOAT_EQ(p.area, 1280 * 720 - core + 600 * 400 - core + 200 * 200);
    // A corner of the big quad's pieces keeps the coordinates it has in the whole quad.
    bool seen = false;
    for (const auto& b : p.batches) {
        if (b.texture != 1) {
            continue;
        }
        for (size_t v = b.firstVertex; v < b.firstVertex + 4 * b.quads; ++v) {
            const Vertex& x = p.vertices[v];
            if (x.x == 290 && x.y == 110) {
                EXPECT_FLOAT_EQ(x.u, 290.0f / 600);
                EXPECT_FLOAT_EQ(x.v, 1 - 110.0f / 400);
                seen = true;
            }
        }
    }
    EXPECT_TRUE(seen);
}

TEST(FramePlan, ABordersMiddleIsLeftOut) {
    PlanQuad border = quad(kFrame);
    border.hole = {12, 79, 1268, 720};
    Plan p = plan({opaque(kFrame), border});
    EXPECT_FLOAT_EQ(p.area, 1280 * 720 + 1280 * 720 - 1256 * 641);
    EXPECT_EQ(p.vertices.size(), 4u * (1 + 3));  // top, left and right strips
}

// Blends premultiplied fragments of white texels the way the GPU does, for one pixel.
struct Pixel {
    float c[3] = {0, 0, 0};
    void blend(const Vertex& v) {
        float a = v.a / 255.0f;
        const std::uint8_t* rgb = &v.r;
        const std::uint8_t* add = &v.ar;
        for (int i = 0; i < 3; ++i) {
            c[i] = rgb[i] / 255.0f + a * add[i] / 255.0f + (1 - a) * c[i];
        }
    }
    void blend(const PlanQuad& q) {
        Vertex v{};
        v.r = q.colour[0], v.g = q.colour[1], v.b = q.colour[2], v.a = q.colour[3];
        blend(v);
    }
};

PlanQuad coloured(PlanQuad q, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    q.colour[0] = r, q.colour[1] = g, q.colour[2] = b, q.colour[3] = a;
    return q;
}

PlanQuad wash(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    PlanQuad q = coloured(quad(kFrame, 4), r, g, b, a);
    q.wash = true;
    q.washColour[0] = r, q.washColour[1] = g, q.washColour[2] = b, q.washColour[3] = a;
    return q;
}

TEST(FramePlan, WashesFoldIntoWhatTheyCoverAndGiveTheSamePicture) {
    std::vector<PlanQuad> layers = {coloured(opaque(kFrame), 200, 100, 50, 255),
                                    coloured(quad(kFrame), 60, 30, 0, 128),
                                    wash(3, 3, 9, 158),
                                    coloured(quad(kFrame), 100, 0, 0, 255),
                                    wash(20, 0, 0, 100),
                                    coloured(quad(kFrame), 0, 40, 40, 64)};
    Pixel drawn;
    for (const auto& q : layers) {
        drawn.blend(q);
    }
    Plan p = plan(layers);
    EXPECT_EQ(p.hidden, 2);  // both washes
    EXPECT_EQ(p.vertices.size(), 4u * 4);
    EXPECT_FLOAT_EQ(p.area, 4 * 1280 * 720);
    Pixel folded;
    for (size_t v = 0; v < p.vertices.size(); v += 4) {
        folded.blend(p.vertices[v]);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(folded.c[i] * 255, drawn.c[i] * 255, 1.0) << "channel " << i;
    }
}

TEST(FramePlan, AWashOverNothingOpaqueIsDrawn) {
    Plan p = plan({quad({0, 0, 100, 100}), wash(3, 3, 9, 158)});
    EXPECT_EQ(p.hidden, 0);
    EXPECT_FALSE(p.coversFrame);
    EXPECT_EQ(p.vertices.size(), 8u);
}

TEST(FramePlan, WithoutCuttingEveryQuadFromTheLastCoverIsDrawnBlended) {
    PlanQuad border = quad(kFrame);
    border.hole = {12, 79, 1268, 720};
    Plan p = plan({quad({0, 0, 50, 50}), opaque(kFrame), border, wash(3, 3, 9, 158)}, false);
    EXPECT_EQ(p.hidden, 1);
    EXPECT_FALSE(p.coversFrame);
    EXPECT_EQ(p.vertices.size(), 4u * 3);
    for (const auto& b : p.batches) {
        EXPECT_TRUE(b.blend);
    }
    EXPECT_FLOAT_EQ(p.area, 3 * 1280 * 720);
}

// Which draw calls a list of quads becomes: a quad joins an earlier call of its texture when
// nothing drawn since overlaps it, and a call is sampled nearest only where all of it is
// exact, or where few of its pixels are.
PlanQuad exact(Box b, unsigned texture) {
    PlanQuad q = quad(b, texture);
    q.exact = true;
    return q;
}

struct CallsCase {
    const char* name;
    std::vector<PlanQuad> quads;
    std::vector<std::pair<unsigned, bool>> calls;  // texture, nearest
};

class FramePlanCalls : public ::testing::TestWithParam<CallsCase> {};

TEST_P(FramePlanCalls, QuadsGoIntoTheFewestCallsThatKeepThePicture) {
    const CallsCase& c = GetParam();
    Plan p = plan(c.quads);
    std::vector<std::pair<unsigned, bool>> calls;
    size_t quads = 0;
    for (const auto& b : p.batches) {
        calls.push_back({b.texture, b.nearest});
        quads += b.quads;
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(quads, c.quads.size());
    EXPECT_EQ(p.vertices.size(), 4 * quads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePlanCalls,
    ::testing::Values(CallsCase{"PagesApartJoin",
                                {quad({0, 0, 100, 100}, 1), quad({200, 0, 300, 100}, 2),
                                 quad({400, 0, 500, 100}, 1)},
                                {{1, false}, {2, false}}},
                      CallsCase{"AnOverlapKeepsTheOrder",
                                {quad({0, 0, 100, 100}, 1), quad({50, 0, 150, 100}, 2),
                                 quad({120, 0, 200, 100}, 1)},
                                {{1, false}, {2, false}, {1, false}}},
                      CallsCase{"EdgesThatTouchDoNotOverlap",
                                {quad({0, 0, 100, 100}, 1), quad({100, 0, 200, 100}, 2),
                                 quad({200, 0, 300, 100}, 1)},
                                {{1, false}, {2, false}}},
                      CallsCase{"ExactQuadsAreNearest",
                                {exact({0, 0, 100, 100}, 1), exact({200, 0, 300, 100}, 1)},
                                {{1, true}}},
                      CallsCase{"AnExactQuadJoinsABilinearCall",
                                {quad({0, 0, 100, 100}, 1), exact({200, 0, 300, 100}, 1)},
                                {{1, false}}},
                      CallsCase{"AFewExactPixelsGoBilinear",
                                {exact({0, 0, 100, 100}, 1), quad({200, 0, 300, 100}, 1)},
                                {{1, false}}},
                      CallsCase{"ManyExactPixelsKeepTheirCall",
                                {exact({0, 0, 640, 720}, 1), quad({700, 0, 800, 100}, 1)},
                                {{1, true}, {1, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
