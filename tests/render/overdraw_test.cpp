// SPDX-License-Identifier: MIT
// Only what shows is drawn: a border's see-through middle, what an opaque panel hides and a
// full-screen dim cost no fill, and the frame comes out as when every quad is drawn.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "tests/render/GLTest.h"
#include "tests/render/TestScenes.h"

namespace render_test {
namespace {

class OverdrawTest : public GLTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OverdrawTest, TheFrameIsTheSameWithFarLessDrawn) {
    auto [w, h] = GetParam();
    openWindow(w, h);
    engine::director().runWithScene(panelScreen());
    engine::director().mainLoop();
    engine::gl::Pixels shown = draw();
    engine::gl::FrameStats less = renderer().lastFrame();
    renderer().setOnlyWhatShows(false);
    engine::gl::Pixels all = draw();
    engine::gl::FrameStats every = renderer().lastFrame();
    renderer().setOnlyWhatShows(true);

    ASSERT_EQ(shown.rgba.size(), all.rgba.size());
    EXPECT_LE(largestDifference(shown, all), 2);
    // Everything drawn: the backdrop, the border and the dim are a screen each.
    EXPECT_GT(every.screens, 3.3);
    EXPECT_LT(less.screens, 1.5);
    // The dim and the tiles under the panel are not drawn at all.
    EXPECT_GE(less.culled, every.culled + 1 + 2);
    EXPECT_LE(less.drawCalls, 8);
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
