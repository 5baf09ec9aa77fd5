// SPDX-License-Identifier: MIT
// Above the design size a frame can be drawn at the design size into a texture and scaled to
// the window once. It must look like the frame drawn at the window's size, and nothing may
// change at or below the design size.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "tests/render/GLTest.h"
#include "tests/render/TestScenes.h"

namespace render_test {
namespace {

void showScene(engine::ScenePtr (*make)()) {
    engine::director().runWithScene(make());
    engine::director().mainLoop();
}

// Half way through a split-columns transition from the panel screen to the other scene.
void showTransition() {
    auto& d = engine::director();
    d.runWithScene(panelScreen());
    d.mainLoop();
    d.replaceScene(engine::TransitionSplitCols::create(1.0, everythingScene()));
    d.mainLoop();
    for (int i = 0; i < 30; ++i) {
        d.mainLoop();
    }
    ASSERT_NE(d.getTransition(), nullptr);
}

struct ScaleCase {
    const char* name;
    int width, height;
    void (*show)();
    bool desktopGl = false;
};

class ScaleOnceTest : public GLTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleOnceTest, LooksLikeTheFrameDrawnAtTheWindowSize) {
    const ScaleCase& c = GetParam();
    if (c.desktopGl) {
        setenv("TAVENOR_GL", "desktop", 1);
    }
    openWindow(c.width, c.height);
    unsetenv("TAVENOR_GL");
    ASSERT_EQ(window().isEs(), !c.desktopGl);
    c.show();
    engine::gl::Pixels direct = draw();
    engine::gl::FrameStats directStats = renderer().lastFrame();
    renderer().setScaleOnce(true);
    engine::gl::Pixels once = draw();
    engine::gl::FrameStats onceStats = renderer().lastFrame();

    EXPECT_FALSE(directStats.scaledOnce);
    ASSERT_TRUE(onceStats.scaledOnce);
    EXPECT_EQ(onceStats.drawCalls, directStats.drawCalls + 1);  // the scaled quad
    ASSERT_EQ(once.width, c.width);
    ASSERT_EQ(once.height, c.height);
    EXPECT_TRUE(looksLikeTheDirectDraw(once, direct));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScaleOnceTest,
    ::testing::Values(
        ScaleCase{"everything_1920x1080", 1920, 1080, [] { showScene(everythingScene); }},
        ScaleCase{"panel_1920x1080", 1920, 1080, [] { showScene(panelScreen); }},
        ScaleCase{"everything_1024x768", 1024, 768, [] { showScene(everythingScene); }},
        ScaleCase{"everything_2560x1080", 2560, 1080, [] { showScene(everythingScene); }},
        ScaleCase{"transition_1920x1080", 1920, 1080, showTransition},
        ScaleCase{"everything_1920x1080_desktop_gl", 1920, 1080, [] { showScene(everythingScene); },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// At the design size and below, the option changes nothing: the same pixels, no extra draw.
TEST_F(GLTest, AtOrBelowTheDesignSizeTheFrameIsDrawnAsBefore) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        openWindow(w, h);
        engine::director().runWithScene(everythingScene());
        engine::gl::Pixels direct = draw();
        renderer().setScaleOnce(true);
        engine::gl::Pixels asked = draw();
        EXPECT_FALSE(renderer().lastFrame().scaledOnce);
        EXPECT_EQ(asked.rgba, direct.rgba);
        if (w == 1280) {
            EXPECT_TRUE(matchesReference(asked, "scene_1280x720"));
        }
    }
}

// The host calls setFrameSize when the window changes size; the target follows.
TEST_F(GLTest, TheTargetFollowsTheWindowSize) {
    openWindow(1920, 1080);
    renderer().setScaleOnce(true);
    engine::director().runWithScene(everythingScene());
    draw();
    ASSERT_TRUE(renderer().lastFrame().scaledOnce);
    window().setFrameSize({1600, 1000});  // a target of 1152 x 720
    engine::gl::Pixels once = draw();
    ASSERT_TRUE(renderer().lastFrame().scaledOnce);
    renderer().setScaleOnce(false);
    engine::gl::Pixels direct = draw();
    ASSERT_EQ(once.width, 1600);
    EXPECT_TRUE(looksLikeTheDirectDraw(once, direct));
}

}  // namespace
}  // namespace render_test
