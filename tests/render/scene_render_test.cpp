// SPDX-License-Identifier: MIT
// The scene graph drawn by the GL renderer, compared with committed reference frames.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "tests/render/GLTest.h"
#include "tests/render/TestScenes.h"

namespace render_test {
namespace {

using engine::Vec2;

TEST_F(GLTest, SceneMatchesItsReference) {
    engine::director().runWithScene(everythingScene());
    engine::gl::Pixels frame = draw();
    EXPECT_TRUE(matchesReference(frame, "scene_1280x720"));
    // A few pixels read straight off, so a wrong reference would not go unnoticed.
    EXPECT_TRUE(near(pixelAt(frame, 1040, 720 - 560), Px{255, 0, 255}));  // missing picture
    EXPECT_TRUE(near(pixelAt(frame, 116, 720 - 116), Px{0, 200, 60}));    // tile0 above-right
    EXPECT_TRUE(near(pixelAt(frame, 84, 720 - 84), Px{25, 185, 79}));     // tile1 below-left
    // The bar at 40 % shows the left 80 of its 200 pixels: 540..620.
    EXPECT_TRUE(near(pixelAt(frame, 615, 470), Px{180, 130, 40}));
    EXPECT_FALSE(near(pixelAt(frame, 625, 470), Px{170, 140, 40}, 30));
    EXPECT_TRUE(near(pixelAt(frame, 212, 408), Px{175, 95, 193}));  // tile7 (z 3) over tile5 (z 2)
    EXPECT_TRUE(near(pixelAt(frame, 230, 390), Px{200, 80, 212}));  // tile8 (z 3, later) over tile7
}

TEST_F(GLTest, TheSameFrameFromADesktopGLContext) {
    // The shaders and the draw path serve both context kinds; the frames agree.
    setenv("TAVENOR_GL", "desktop", 1);
    openWindow(1280, 720);
    unsetenv("TAVENOR_GL");
    ASSERT_FALSE(window().isEs());
    engine::director().runWithScene(everythingScene());
    EXPECT_TRUE(matchesReference(draw(), "scene_1280x720"));
}

struct CropCase {
    int width, height;
    const char* reference;
    float visibleWidth, visibleHeight;
};

class CropTest : public GLTest, public ::testing::WithParamInterface<CropCase> {};

// The design area is scaled to cover the window and what overflows is cut off evenly: the
// corners of the visible area land on the window's corners.
TEST_P(CropTest, DesignAreaCoversTheWindow) {
    const CropCase& c = GetParam();
    openWindow(c.width, c.height);
    auto scene = everythingScene();
    engine::Size visible = engine::director().getVisibleSize();
    Vec2 origin = engine::director().getVisibleOrigin();
    EXPECT_FLOAT_EQ(visible.width, c.visibleWidth);
    EXPECT_FLOAT_EQ(visible.height, c.visibleHeight);
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        auto m = sprite(*scene, "marker.png", origin.x + corner.x * visible.width,
                        origin.y + corner.y * visible.height, 50);
        m->setAnchorPoint(corner);
    }
    engine::director().runWithScene(scene);
    engine::gl::Pixels frame = draw();
    ASSERT_EQ(frame.width, c.width);
    ASSERT_EQ(frame.height, c.height);
    for (auto [x, y] :
         {std::pair{1, 1}, {c.width - 2, 1}, {1, c.height - 2}, {c.width - 2, c.height - 2}}) {
        EXPECT_TRUE(near(pixelAt(frame, x, y), Px{255, 0, 0})) << "at " << x << ", " << y;
    }
    EXPECT_TRUE(matchesReference(frame, c.reference));
}

INSTANTIATE_TEST_SUITE_P(Windows, CropTest,
                         ::testing::Values(CropCase{1920, 1080, "crop_1920x1080", 1280, 720},
                                           CropCase{2560, 1080, "crop_2560x1080", 1280, 540},
                                           CropCase{1024, 768, "crop_1024x768", 960, 720}),
                         [](const auto& info) { return std::string(info.param.reference); });

}  // namespace
}  // namespace render_test
