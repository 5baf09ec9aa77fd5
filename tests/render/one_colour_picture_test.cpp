// SPDX-License-Identifier: MIT
// A picture of one colour (a screen-sized dim) is kept as a spot of a few texels: it draws
// the same at any size and takes no screen's worth of texture.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/res/FileUtils.h"
#include "tests/render/GLTest.h"
#include "tests/render/TestScenes.h"

namespace render_test {
namespace {

TEST_F(GLTest, APictureOfOneColourTakesASpotOfTexture) {
    auto scene = engine::Scene::create();
    sprite(*scene, "bg.png", 640, 360);
    // Over the left three quarters only, so that it is drawn rather than folded away.
    sprite(*scene, "wash.png", 320, 360, 1);
    engine::director().runWithScene(scene);
    engine::director().mainLoop();
    engine::gl::Pixels f = draw();

    engine::gl::Pixels bg;
    std::string error;
    ASSERT_TRUE(engine::readPng(sFixtures + "/bg.png", bg, error)) << error;
    // wash.png is (40, 80, 160) at alpha 128 over the backdrop.
    auto over = [](int wash, int under) { return wash * 128 / 255 + under * 127 / 255; };
    for (auto [x, y] : {std::pair{10, 10}, {500, 400}, {900, 700}}) {
        Px b = pixelAt(bg, x, y);
        EXPECT_TRUE(near(pixelAt(f, x, y), {over(40, b.r), over(80, b.g), over(160, b.b)}, 2))
            << "at " << x << ", " << y;
    }
    EXPECT_TRUE(near(pixelAt(f, 1100, 360), pixelAt(bg, 1100, 360), 2));  // beside it

    // The backdrop has a texture of its own and the white spot a page; the wash adds none.
    EXPECT_EQ(renderer().textures().pictureTextures(), 2);
    const engine::gl::Region* wash =
        renderer().textures().placed(engine::files().fullPathFor("wash.png"));
    ASSERT_NE(wash, nullptr);
    EXPECT_LE(wash->width * wash->height, 16);
}

}  // namespace
}  // namespace render_test
