// SPDX-License-Identifier: MIT
// Low memory: the texture cache frees what is made again when next needed, and the screen
// on show draws the same from what is kept and made again.
#include <gtest/gtest.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Picture.h"
#include "engine/res/PictureWatch.h"
#include "tests/render/GLTest.h"

namespace render_test {
namespace {

class LowMemoryTest : public GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        prefetchNamedPictures();
    }
};

TEST_F(LowMemoryTest, WhatIsFreedIsMadeAgainAndTheScreenDrawsTheSame) {
    auto scene = engine::Scene::create();
    auto ball = engine::Sprite::create("ball.png");
    ball->setPosition(200, 360);
    scene->addChild(ball);
    auto text = engine::Label::create("金币 1234", "Arial", 32);
    text->setPosition(640, 200);
    scene->addChild(text);
    engine::director().runWithScene(scene);
    drawFrames(2);
    const engine::gl::Pixels before = draw();
    engine::gl::TextureCache& tc = renderer().textures();

    // Placed ahead of its screen and named for it: not on this one.
    engine::loadPicture("panel.png");
    tc.waitForDecodes();
    drawFrames(2);
    ASSERT_NE(placed("panel.png"), nullptr);
    {
        engine::NamingAhead ahead;
        engine::loadPicture("panel.png");
    }
    // Decoded ahead, not placed yet.
    engine::loadPicture("bg.png");
    tc.waitForDecodes();
    ASSERT_EQ(placed("bg.png"), nullptr);
    ASSERT_GT(tc.textLines(), 0);

    const std::size_t bytes = tc.textureBytes();
    const auto freed = tc.freeRebuildable();
    EXPECT_EQ(freed.pictures, 1);  // panel.png
    EXPECT_EQ(freed.decoded, 1);   // bg.png
    EXPECT_EQ(freed.decodedBytes, 1280u * 720 * 4);
    EXPECT_GE(freed.textLines, 1);
    EXPECT_EQ(tc.textLines(), 0);
    EXPECT_EQ(tc.textTextures(), 0);
    EXPECT_GT(freed.textureBytes, 0u);
    EXPECT_EQ(tc.textureBytes(), bytes - freed.textureBytes);
    EXPECT_EQ(placed("panel.png"), nullptr);
    EXPECT_NE(placed("ball.png"), nullptr);  // on screen

    // The next frame makes the text again and draws what it drew before.
    engine::director().mainLoop();
    const engine::gl::Pixels after = draw();
    EXPECT_GT(tc.textLines(), 0);
    EXPECT_EQ(placed("bg.png"), nullptr);  // forgotten, not placed by the frame
    EXPECT_LE(largestDifference(before, after), 2);

    // What was forgotten is decoded again at its first draw.
    auto bg = engine::Sprite::create("bg.png");
    bg->setPosition(640, 360);
    scene->addChild(bg, -1);
    drawFrames(1);
    ASSERT_NE(placed("bg.png"), nullptr);
    EXPECT_FALSE(placed("bg.png")->failed);
}

}  // namespace
}  // namespace render_test
