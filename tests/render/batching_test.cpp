// SPDX-License-Identifier: MIT
// What a frame costs the GPU: pictures share atlas pages, so a screen of sprites needs a few
// draw calls, in the order the scene graph gives them.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/render/GLTest.h"

namespace render_test {
namespace {

constexpr int kSprites = 200;

// kSprites sprites of ten different small pictures scattered over the screen.
engine::ScenePtr scattered(engine::Scene* into = nullptr) {
    engine::ScenePtr scene;
    if (!into) {
        scene = engine::Scene::create();
        into = scene.get();
    }
    for (int i = 0; i < kSprites; ++i) {
        auto s = engine::Sprite::create("tile" + std::to_string(i % 10) + ".png");
        s->setPosition(static_cast<float>(20 + (i * 97) % 1240),
                       static_cast<float>(20 + (i * 53) % 680));
        into->addChild(s);
    }
    return scene;
}

TEST_F(GLTest, SpritesOfOneAtlasGoOutInOneDrawCall) {
    engine::director().runWithScene(scattered());
    draw();
    const auto& s = renderer().lastFrame();
    EXPECT_EQ(s.quads, kSprites);
    EXPECT_EQ(s.culled, 0);
    EXPECT_EQ(s.drawCalls, 1);
    EXPECT_EQ(s.textureBinds, 1);
    EXPECT_EQ(renderer().textures().pictureTextures(), 1);
}

TEST_F(GLTest, TextBetweenSpritesKeepsItsPlaceInTheOrder) {
    auto scene = engine::Scene::create();
    auto under = engine::Sprite::create("tile0.png");
    under->setPosition(640, 360);
    under->setScale(4);
    scene->addChild(under);
    auto text = engine::Label::create("1234", "Arial", 40);
    text->setPosition(640, 360);
    scene->addChild(text);
    // A picture of the same atlas as the first, drawn over the text's right half.
    auto over = engine::Sprite::create("tile1.png");
    over->setPosition(680, 360);
    over->setScale(2);
    scene->addChild(over);
    engine::director().runWithScene(scene);
    engine::gl::Pixels f = draw();
    // Three runs: pictures, text, pictures. Merging the two picture runs would put the
    // text on top of the second sprite.
    EXPECT_EQ(renderer().lastFrame().drawCalls, 3);
    EXPECT_TRUE(near(pixelAt(f, 680, 360), Px{25, 185, 79}));
}

TEST_F(GLTest, WhatAnOpaqueFullScreenPictureHidesIsNotDrawn) {
    auto scene = scattered();
    auto cover = engine::Sprite::create("bg.png");
    cover->setPosition(640, 360);
    scene->addChild(cover, 10);
    auto onTop = engine::Sprite::create("ball.png");
    onTop->setPosition(100, 100);
    scene->addChild(onTop, 11);
    engine::director().runWithScene(scene);
    engine::gl::Pixels f = draw();
    const auto& s = renderer().lastFrame();
    EXPECT_EQ(s.quads, kSprites + 2);
    EXPECT_EQ(s.culled, kSprites);
    EXPECT_EQ(s.drawCalls, 2);  // the cover has a texture of its own, the ball shares a page

    // The frame is the cover and the ball alone.
    auto alone = engine::Scene::create();
    auto cover2 = engine::Sprite::create("bg.png");
    cover2->setPosition(640, 360);
    alone->addChild(cover2);
    auto ball2 = engine::Sprite::create("ball.png");
    ball2->setPosition(100, 100);
    alone->addChild(ball2);
    engine::director().replaceScene(alone);
    engine::director().mainLoop();
    engine::gl::Pixels g = draw();
    EXPECT_EQ(f.rgba, g.rgba);
}

TEST_F(GLTest, SpritesOffScreenAreSkipped) {
    openWindow(2560, 1080);  // 90 design units cut off at the top and at the bottom
    auto scene = engine::Scene::create();
    for (float y : {40.0f, 360.0f, 680.0f}) {
        auto s = engine::Sprite::create("tile0.png");
        s->setPosition(640, y);
        scene->addChild(s);
    }
    engine::director().runWithScene(scene);
    draw();
    EXPECT_EQ(renderer().lastFrame().culled, 2);
}

}  // namespace
}  // namespace render_test
