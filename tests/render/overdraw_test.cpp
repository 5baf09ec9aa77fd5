// SPDX-License-Identifier: MIT
// Only what shows is drawn: a border's see-through middle, what an opaque panel hides and a
// full-screen dim cost no fill, and the frame comes out as when every quad is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/platform/sdl/PngFiles.h"
#include "tests/render/GLTest.h"
#include "tests/render/TestScenes.h"

namespace render_test {
namespace {

class OverdrawTest : public GLTest, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    // The frame as the renderer draws it, and again with every quad drawn whole.
    struct TwoWays {
        engine::gl::Pixels shown, all;
        engine::gl::FrameStats less, every;
    };
    TwoWays drawBothWays() {
        TwoWays t;
        t.shown = draw();
        t.less = renderer().lastFrame();
        renderer().setOnlyWhatShows(false);
        t.all = draw();
        t.every = renderer().lastFrame();
        renderer().setOnlyWhatShows(true);
        return t;
    }
};

TEST_P(OverdrawTest, TheFrameIsTheSameWithFarLessDrawn) {
    auto [w, h] = GetParam();
    openWindow(w, h);
    engine::director().runWithScene(panelScreen());
    engine::director().mainLoop();
    auto [shown, all, less, every] = drawBothWays();

    ASSERT_EQ(shown.rgba.size(), all.rgba.size());
    EXPECT_LE(largestDifference(shown, all), 2);
    // Everything drawn: the backdrop, the border and the dim are a screen each.
    EXPECT_GT(every.screens, 3.3);
    EXPECT_LT(less.screens, 1.5);
    // The dim and the tiles under the panel are not drawn at all.
    EXPECT_GE(less.culled, every.culled + 1 + 2);
    EXPECT_LE(less.drawCalls, 8);
}

// A picture whose middle alone shows is drawn over its middle, scaled and turned too.
TEST_P(OverdrawTest, APicturesTransparentMarginsAreNotDrawn) {
    auto [w, h] = GetParam();
    const int pw = 400, ph = 300;
    std::vector<std::uint8_t> px(static_cast<size_t>(pw) * ph * 4, 0);
    for (int y = 120; y < 180; ++y) {
        for (int x = 150; x < 250; ++x) {
            std::uint8_t* p = &px[(static_cast<size_t>(y) * pw + x) * 4];
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(3 * y);
            p[2] = 90, p[3] = static_cast<std::uint8_t>(60 + (x * 13 + y * 7) % 190);
        }
    }
    std::string error;
    ASSERT_TRUE(engine::writePng(sFixtures + "/margins.png", pw, ph, px, error)) << error;
    openWindow(w, h);
    auto scene = engine::Scene::create();
    sprite(*scene, "bg.png", 640, 360);
    sprite(*scene, "margins.png", 400, 300);
    auto turned = sprite(*scene, "margins.png", 900, 420);
    turned->setRotation(30);
    turned->setScale(1.3f);
    engine::director().runWithScene(scene);
    engine::director().mainLoop();
    auto [shown, all, less, every] = drawBothWays();

    ASSERT_EQ(shown.rgba.size(), all.rgba.size());
    EXPECT_LE(largestDifference(shown, all), 2);
    // The backdrop, then the two pictures whole (a third of a screen) or their middles.
    EXPECT_GT(every.screens, 1.3);
    EXPECT_LT(less.screens, 1.03);
}

INSTANTIATE_TEST_SUITE_P(Windows, OverdrawTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080},
                                           std::pair{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace render_test
