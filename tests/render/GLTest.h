// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Backends.h"
#include "engine/platform/sdl/PngFiles.h"
#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/Window.h"

namespace render_test {

// A hidden window on SDL's offscreen driver (no display needed) with the GL renderer, the
// real font backend, the fixtures as the resource root and a fresh director whose view is
// the window at the game's design resolution.
class GLTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Replaces the window by one of this size (the view, the context and the textures go).
    void openWindow(int width, int height);
    // Draws the director's scene (or transition) and reads the frame back.
    engine::gl::Pixels draw();
    engine::gl::GLRenderer& renderer() { return *mRenderer; }
    // Runs the director `n` frames and draws each one.
    void drawFrames(int n);
    // Where the renderer placed the picture of this file; null when it is not placed.
    const engine::gl::Region* placed(const std::string& file);
    desktop::Window& window() { return *mWindow; }
    // Pictures start decoding when a screen names them, as the desktop host has it; until
    // the test ends.
    void prefetchNamedPictures();

    static std::string sFixtures;

  private:
    void closeWindow();

    // The desktop's fonts and pictures, for the whole suite.
    static std::unique_ptr<engine::Backends> sBackends;

    desktop::Window* mWindow = nullptr;
    engine::gl::Functions mGl;
    std::unique_ptr<engine::gl::GLRenderer> mRenderer;
};

// RGBA of one pixel, rows top first.
struct Px {
    int r, g, b;
};
Px pixelAt(const engine::gl::Pixels& p, int x, int y);
::testing::AssertionResult near(Px actual, Px expected, int tolerance = 8);
// The largest difference of any channel of any pixel of two frames of one size.
int largestDifference(const engine::gl::Pixels& a, const engine::gl::Pixels& b);

// Compares with tests/render/reference/<name>.png within `tolerance` per channel. With
// TAVENOR_UPDATE_REFERENCES=1 in the environment it writes the reference instead.
::testing::AssertionResult matchesReference(const engine::gl::Pixels& frame,
                                            const std::string& name, int tolerance = 2);

// A frame drawn at the design size and scaled to the window, against the same frame drawn at
// the window's size. Most pixels are the same: a picture drawn at one texel per pixel and
// then magnified is sampled where magnifying it directly samples it. What differs is where
// the two sizes round differently: quad edges that fall between window pixels, sprites off
// whole design units (resampled twice) and text (rasterised at the design size). At
// 1920 x 1080 the game's hub has 0.36 % of its channel values more than 16 apart, and a
// mean difference of 0.29 (the render tests' scenes at most 0.33 % and 0.16). A target
// misplaced by half a pixel gives 2.8 to 4.7 % and 1.6 to 2.4 on the game's screens, 0.4
// to 0.9 % and 0.33 to 0.63 on those scenes. So: at most 0.5 % more than 16 apart, and a
// mean of at most 0.4.
::testing::AssertionResult looksLikeTheDirectDraw(const engine::gl::Pixels& scaled,
                                                  const engine::gl::Pixels& direct);

}  // namespace render_test
