// SPDX-License-Identifier: MIT
// A picture drawn one texel per pixel is sampled nearest, which gives the pixels bilinear
// sampling gives it; scaled, rotated or off whole pixels it stays bilinear, where nearest
// would show.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "tests/render/GLTest.h"
#include "tests/render/TestScenes.h"

namespace render_test {
namespace {

struct Placement {
    const char* name;
    int windowWidth, windowHeight;
    float dx;  // added to whole-unit positions
    float scale;
    float rotation;
    bool flip;
    bool nearest;
};

class NearestTest : public GLTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(NearestTest, ExactPicturesAreSampledNearestAndLookTheSame) {
    const Placement& p = GetParam();
    openWindow(p.windowWidth, p.windowHeight);
    auto scene = engine::Scene::create();
    // Hard edges and a ramp: any sample off a texel's centre shows.
    for (auto [file, x, y] : {std::tuple{"tile3.png", 200, 300}, std::tuple{"arrow.png", 500, 300},
                              std::tuple{"bar.png", 800, 300}}) {
        auto s = sprite(*scene, file, x + p.dx, y);
        s->setScale(p.scale);
        s->setRotation(p.rotation);
        if (p.flip) {
            s->setScaleX(-p.scale);
        }
    }
    engine::director().runWithScene(scene);
    engine::director().mainLoop();
    engine::gl::Pixels chosen = draw();
    int nearestCalls = renderer().lastFrame().nearestCalls;
    renderer().setNearestWhereExact(false);
    engine::gl::Pixels bilinear = draw();
    renderer().setNearestWhereExact(true);

    EXPECT_EQ(nearestCalls > 0, p.nearest);
    EXPECT_EQ(renderer().lastFrame().nearestCalls, 0);
    EXPECT_LE(largestDifference(chosen, bilinear), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, NearestTest,
    ::testing::Values(Placement{"OwnSize", 1280, 720, 0, 1, 0, false, true},
                      Placement{"Flipped", 1280, 720, 0, 1, 0, true, true},
                      Placement{"HalfPixel", 1280, 720, 0.5f, 1, 0, false, false},
                      Placement{"Scaled", 1280, 720, 0, 1.5f, 0, false, false},
                      Placement{"Rotated", 1280, 720, 0, 1, 30, false, false},
                      Placement{"LargerWindow", 1920, 1080, 0, 1, 0, false, false},
                      Placement{"OwnSizeInALargerWindow", 1920, 1080, 0, 2 / 3.0f, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
