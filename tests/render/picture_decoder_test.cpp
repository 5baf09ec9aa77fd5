// SPDX-License-Identifier: MIT
// Pictures decoded ahead on worker threads, and decoded at a draw only when they show.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/gl/PictureDecoder.h"
#include "engine/res/FileUtils.h"
#include "tests/render/GLTest.h"

namespace render_test {
namespace {

using engine::gl::DecodedPicture;
using engine::gl::PictureDecoder;

TEST_F(GLTest, PicturesDecodedAheadAreTheSameAsDecodedInPlace) {
    PictureDecoder decoder(2);
    const std::vector<std::string> names = {"bg.png", "ball.png", "panel.png", "border.png",
                                            "missing.png"};
    for (const auto& n : names) {
        decoder.request(sFixtures + "/" + n);
        decoder.request(sFixtures + "/" + n);  // asked twice, decoded once
    }
    for (const auto& n : names) {
        std::string path = sFixtures + "/" + n;
        std::optional<DecodedPicture> ahead = decoder.take(path);
        ASSERT_TRUE(ahead.has_value()) << n;
        DecodedPicture here = engine::gl::decodeWithShape(path);
        EXPECT_EQ(ahead->error.empty(), here.error.empty()) << n;
        EXPECT_EQ(ahead->pixels.rgba, here.pixels.rgba) << n;
        EXPECT_EQ(ahead->shape.hole, here.shape.hole) << n;
        EXPECT_EQ(ahead->shape.core, here.shape.core) << n;
        EXPECT_FALSE(decoder.take(path).has_value()) << n;  // taken once
    }
    EXPECT_FALSE(decoder.take(sFixtures + "/never-asked.png").has_value());
}

TEST_F(GLTest, APictureUnderACoverIsNotDecodedUntilItShows) {
    auto scene = engine::Scene::create();
    auto under = engine::Sprite::create("panel.png");
    under->setPosition(640, 360);
    scene->addChild(under);
    auto cover = engine::Sprite::create("bg.png");
    cover->setPosition(640, 360);
    scene->addChild(cover);
    engine::director().runWithScene(scene);
    engine::director().mainLoop();
    draw();
    std::string panel = engine::files().fullPathFor("panel.png");
    EXPECT_EQ(renderer().textures().placed(panel), nullptr);

    cover->setVisible(false);
    engine::gl::Pixels f = draw();
    ASSERT_NE(renderer().textures().placed(panel), nullptr);
    // The panel's middle, drawn as soon as it shows.
    EXPECT_TRUE(near(pixelAt(f, 640, 360), Px{90 + 150 / 4, 40, 120 + 100 / 4}, 3));
}

}  // namespace
}  // namespace render_test
