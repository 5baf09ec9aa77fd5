// SPDX-License-Identifier: MIT
// The split-columns transition as drawn: strips of the old picture slide away alternately up
// and down, uncovering the new scene.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/nodes/Sprite.h"
#include "tests/render/GLTest.h"
#include "tests/render/TestScenes.h"

namespace render_test {
namespace {

// A scene filled by one opaque picture.
engine::ScenePtr filled(const std::string& file, float width, float height) {
    auto scene = engine::Scene::create();
    auto s = engine::Sprite::create(file);
    s->setPosition(640, 360);
    s->setScale(1280 / width, 720 / height);
    scene->addChild(s);
    return scene;
}

constexpr Px kNew{0, 0, 220};  // blue.png

class SplitColumnsTest : public GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        auto& d = engine::director();
        std::string error;
        ASSERT_TRUE(engine::readPng(sFixtures + "/bg.png", old, error)) << error;
        d.runWithScene(filled("bg.png", 1280, 720));
        d.mainLoop();
        d.replaceScene(engine::TransitionSplitCols::create(1.0, filled("blue.png", 64, 64)));
        d.mainLoop();  // the transition starts at the end of this frame
        ASSERT_NE(d.getTransition(), nullptr);
    }
    // The old scene's picture at a pixel, rows from the top.
    Px oldAt(int x, int y) const { return pixelAt(old, x, y); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::director().mainLoop();
        }
    }
    engine::gl::Pixels old;
};

TEST_F(SplitColumnsTest, MiddleFrameShowsStripsOfBothScenes) {
    frames(30);
    ASSERT_NEAR(engine::director().getTransition()->progress(), 0.5f, 1e-4f);
    engine::gl::Pixels f = draw();
    // Three columns; the first and last slide up, the middle one down, each by half the
    // frame at half time. Rows are counted from the top.
    struct Sample {
        int x, y;
        Px expected;
    };
    const Sample samples[] = {
        {200, 100, oldAt(200, 460)},
        {200, 620, kNew},  // first column: up
        {640, 100, kNew},
        {640, 620, oldAt(640, 260)},  // middle: down
        {1080, 100, oldAt(1080, 460)},
        {1080, 620, kNew},  // last column: up
    };
    for (const auto& s : samples) {
        EXPECT_TRUE(near(pixelAt(f, s.x, s.y), s.expected, 3)) << "at " << s.x << ", " << s.y;
    }
    EXPECT_TRUE(matchesReference(f, "split_columns_middle"));
}

TEST_F(SplitColumnsTest, StartsWithTheOldPictureAndEndsWithTheNew) {
    engine::gl::Pixels first = draw();
    for (int x : {100, 640, 1180}) {
        EXPECT_TRUE(near(pixelAt(first, x, 360), oldAt(x, 360), 3)) << "at " << x;
    }
    frames(60);
    ASSERT_EQ(engine::director().getTransition(), nullptr);
    engine::gl::Pixels last = draw();
    for (int x : {100, 640, 1180}) {
        for (int y : {5, 360, 714}) {
            EXPECT_TRUE(near(pixelAt(last, x, y), kNew)) << "at " << x << ", " << y;
        }
    }
}

// What waits off screen in the old scene (a hub keeps its panels parked above and beside
// the screen) stays out of sight while the strips slide.
TEST_F(GLTest, StripsShowOnlyWhatWasOnScreen) {
    auto& d = engine::director();
    auto old = filled("bg.png", 1280, 720);
    for (float y : {720.0f + 360, -360.0f}) {
        auto parked = engine::Sprite::create("green.png");
        parked->setPosition(640, y);
        parked->setScale(1280 / 64.0f, 720 / 64.0f);
        old->addChild(parked, 5);
    }
    d.runWithScene(old);
    d.mainLoop();
    d.replaceScene(engine::TransitionSplitCols::create(1.0, filled("blue.png", 64, 64)));
    d.mainLoop();
    for (int i = 0; i < 30; ++i) {
        d.mainLoop();
    }
    engine::gl::Pixels f = draw();
    // Where each strip has moved away from, the new scene shows, never the parked picture.
    for (auto [x, y] : {std::pair{640, 100}, {200, 620}, {1080, 620}}) {
        EXPECT_TRUE(near(pixelAt(f, x, y), kNew, 3)) << "at " << x << ", " << y;
    }
    EXPECT_GE(renderer().lastFrame().culled, 2);  // and they cost nothing
}

// Under the old scene's strips the new scene cannot show, so only the bands they have left
// are drawn of it; the frame is the one every quad gives. By window size and frames into the
// 1 s transition.
class SplitColumnsCutTest : public GLTest,
                            public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(SplitColumnsCutTest, TheNewSceneIsDrawnOnlyWhereTheStripsHaveLeft) {
    auto [w, h, n] = GetParam();
    openWindow(w, h);
    auto& d = engine::director();
    d.runWithScene(filled("bg.png", 1280, 720));
    d.mainLoop();
    d.replaceScene(engine::TransitionSplitCols::create(1.0, panelScreen()));
    for (int i = 0; i <= n; ++i) {
        d.mainLoop();
    }
    ASSERT_NE(d.getTransition(), nullptr);
    float p = d.getTransition()->progress();
    engine::gl::Pixels shown = draw();
    engine::gl::FrameStats less = renderer().lastFrame();
    renderer().setOnlyWhatShows(false);
    engine::gl::Pixels all = draw();
    renderer().setOnlyWhatShows(true);

    ASSERT_EQ(shown.rgba.size(), all.rgba.size());
    EXPECT_LE(largestDifference(shown, all), 2);
    // The old scene counts once, and the new one (1.4 screens at rest) where it shows.
    EXPECT_LT(less.screens, 1 + 1.5 * p) << "at " << p;
}

INSTANTIATE_TEST_SUITE_P(Windows, SplitColumnsCutTest,
                         ::testing::Values(std::tuple{1280, 720, 15}, std::tuple{1024, 768, 30},
                                           std::tuple{1920, 1080, 45}),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "x" +
                                    std::to_string(std::get<1>(info.param)) + "_" +
                                    std::to_string(std::get<2>(info.param)) + "frames";
                         });

}  // namespace
}  // namespace render_test
