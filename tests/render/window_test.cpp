// SPDX-License-Identifier: MIT
// The window as the game's view: its frame follows full screen and back. (The pixels of a
// full-screen frame are checked under Xvfb in window_command_test.)
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "tests/render/GLTest.h"

namespace render_test {
namespace {

TEST_F(GLTest, FullScreenTakesTheDisplaysSizeAndGivesTheWindowBack) {
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0) << SDL_GetError();
    ASSERT_NE(mode.w, 1280);  // otherwise the test could not tell the two apart
    auto* view = engine::director().getOpenGLView();
    window().toggleFullscreen();
    EXPECT_EQ(view->getFrameSize(), engine::Size(mode.w, mode.h));
    window().toggleFullscreen();
    EXPECT_EQ(view->getFrameSize(), engine::Size(1280, 720));
}

}  // namespace
}  // namespace render_test
