// SPDX-License-Identifier: MIT
// Across a scene switch: pictures named ahead are ready by their first draw, uploads are
// spread over frames, and the textures of a screen left behind are freed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/sdl/PngFiles.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Picture.h"
#include "engine/res/PictureWatch.h"
#include "tests/render/GLTest.h"

namespace render_test {
namespace {

using engine::gl::TextureCache;

class ScreenSwitchTest : public GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        prefetchNamedPictures();
    }
    static engine::ScenePtr sceneOf(const std::vector<std::string>& files) {
        auto scene = engine::Scene::create();
        float x = 100;
        for (const auto& f : files) {
            auto s = engine::Sprite::create(f);
            s->setPosition(x, 360);
            x += 200;
            scene->addChild(s);
        }
        return scene;
    }
};

TEST_F(ScreenSwitchTest, APictureNamedAheadIsPlacedBeforeItsFirstDraw) {
    engine::director().runWithScene(sceneOf({"ball.png"}));
    drawFrames(1);
    // The screen about to come names its picture; the frames in between leave time.
    engine::loadPicture("panel.png");
    ASSERT_EQ(placed("panel.png"), nullptr);
    renderer().textures().waitForDecodes();
    drawFrames(1);
    ASSERT_NE(placed("panel.png"), nullptr);

    auto next = sceneOf({"panel.png"});
    engine::director().replaceScene(next);
    engine::director().mainLoop();
    engine::gl::Pixels f = draw();
    EXPECT_TRUE(near(pixelAt(f, 100, 360), Px{90 + 150 / 4, 40, 120 + 100 / 4}, 3));
}

TEST_F(ScreenSwitchTest, UploadsOfPicturesDecodedAheadAreSpreadOverFrames) {
    engine::director().runWithScene(engine::Scene::create());
    drawFrames(1);
    // Five of them are a screen's worth; bg.png alone is one.
    const std::vector<std::string> files = {"bg.png",  "border.png", "panel.png", "ball.png",
                                            "bar.png", "green.png",  "blue.png"};
    for (const auto& f : files) {
        engine::loadPicture(f);
    }
    renderer().textures().waitForDecodes();
    TextureCache& tc = renderer().textures();
    int frameCount = 0;
    std::size_t total = 0;
    while (tc.pictures() < static_cast<int>(files.size()) && frameCount < 20) {
        drawFrames(1);
        ++frameCount;
        EXPECT_LE(tc.uploadedThisFrame(), TextureCache::kUploadPixels) << "frame " << frameCount;
        EXPECT_GT(tc.uploadedThisFrame(), 0u) << "frame " << frameCount;
        total += tc.uploadedThisFrame();
    }
    EXPECT_EQ(tc.pictures(), static_cast<int>(files.size()));
    // 1280 x 720, then 400 x 300 + 300 x 200 + the small ones.
    EXPECT_EQ(frameCount, 2);
    EXPECT_GT(total, TextureCache::kUploadPixels);
}

TEST_F(ScreenSwitchTest, WhileATransitionShowsTwoScreensTheNewOnesHiddenPicturesWait) {
    auto& d = engine::director();
    d.runWithScene(sceneOf({"ball.png"}));
    drawFrames(2);
    // The new screen's panel is under its own cover.
    auto next = engine::Scene::create();
    auto under = engine::Sprite::create("panel.png");
    under->setPosition(640, 360);
    next->addChild(under);
    auto cover = engine::Sprite::create("bg.png");
    cover->setPosition(640, 360);
    next->addChild(cover);
    d.replaceScene(engine::TransitionSplitCols::create(0.5, next));
    drawFrames(2);
    ASSERT_NE(d.getTransition(), nullptr);
    renderer().textures().waitForDecodes();
    drawFrames(2);
    EXPECT_NE(placed("bg.png"), nullptr);  // it shows: decoded at its draw
    EXPECT_EQ(placed("panel.png"), nullptr);
    EXPECT_NE(placed("ball.png"), nullptr);

    drawFrames(30);
    ASSERT_EQ(d.getTransition(), nullptr);
    renderer().textures().waitForDecodes();
    drawFrames(1);
    EXPECT_NE(placed("panel.png"), nullptr);
    EXPECT_EQ(placed("ball.png"), nullptr);
}

TEST_F(ScreenSwitchTest, APictureNamedAheadForTheNextScreenIsKeptThroughTheSwitch) {
    auto& d = engine::director();
    d.runWithScene(sceneOf({"bg.png", "ball.png"}));
    drawFrames(3);
    // The new screen names the cover of the one after it, which the old one drew.
    d.replaceScene(sceneOf({"blue.png"}));
    {
        engine::NamingAhead ahead;
        engine::loadPicture("ball.png");
    }
    drawFrames(1);
    EXPECT_EQ(placed("bg.png"), nullptr);
    EXPECT_NE(placed("ball.png"), nullptr);
    EXPECT_NE(placed("blue.png"), nullptr);
}

// A screen-sized dim is slow to decode and shows on many screens: once decoded, its colour
// is kept through the switch that frees it, and it is placed again without its file.
TEST_F(ScreenSwitchTest, APictureOfOneColourIsNotDecodedAgainOnceItsScreenIsLeft) {
    const std::string copy = sFixtures + "/wash_kept.png";
    std::filesystem::copy_file(sFixtures + "/wash.png", copy);
    auto dimmed = [] {
        auto scene = sceneOf({"bg.png"});
        auto dim = engine::Sprite::create("wash_kept.png");
        dim->setPosition(320, 360);  // not the whole frame, so that it is drawn
        scene->addChild(dim);
        return scene;
    };
    auto& d = engine::director();
    d.runWithScene(dimmed());
    drawFrames(2);
    engine::gl::Pixels first = draw();
    d.replaceScene(sceneOf({"ball.png"}));
    drawFrames(2);
    EXPECT_EQ(placed("wash_kept.png"), nullptr);  // freed with its screen

    std::filesystem::remove(copy);
    d.replaceScene(dimmed());
    drawFrames(2);
    engine::gl::Pixels again = draw();
    ASSERT_NE(placed("wash_kept.png"), nullptr);
    EXPECT_FALSE(placed("wash_kept.png")->failed);
    EXPECT_LE(largestDifference(first, again), 2);
}

// A page that keeps one picture of a screen left behind takes the next screen's pictures in
// the room the others left, rather than a new page made beside it.
TEST_F(ScreenSwitchTest, TheRoomOfFreedPicturesOnAPageIsFilledAgain) {
    const int side = renderer().textures().pageSize() / 2 - 40;  // four and a ball to a page
    std::vector<std::string> big;
    for (int i = 0; i < 7; ++i) {
        std::string name = "quarter_" + std::to_string(i) + ".png";
        std::vector<std::uint8_t> px(static_cast<size_t>(side) * side * 4);
        for (size_t p = 0; p < px.size(); p += 4) {
            px[p] = static_cast<std::uint8_t>(p / 4 % side);  // not one colour
            px[p + 1] = static_cast<std::uint8_t>(40 * i);
            px[p + 3] = 200;  // hides nothing, so every one is drawn
        }
        std::string error;
        ASSERT_TRUE(engine::writePng(sFixtures + "/" + name, side, side, px, error)) << error;
        big.push_back(name);
    }
    auto& d = engine::director();
    d.runWithScene(sceneOf({big[0], big[1], big[2], big[3], "ball.png"}));
    drawFrames(2);
    ASSERT_EQ(renderer().textures().pictureTextures(), 1) << "the fixture fills one page";

    d.replaceScene(sceneOf({"ball.png"}));
    drawFrames(2);
    EXPECT_EQ(placed(big[0]), nullptr);
    d.replaceScene(sceneOf({big[4], big[5], big[6], "ball.png"}));
    drawFrames(2);
    for (int i = 4; i < 7; ++i) {
        ASSERT_NE(placed(big[i]), nullptr);
        EXPECT_EQ(placed(big[i])->texture, placed("ball.png")->texture) << big[i];
    }
    EXPECT_EQ(renderer().textures().pictureTextures(), 1);
    // The kept picture's texels are not written over.
    engine::gl::Pixels f = draw();
    engine::gl::Pixels ball;
    std::string error;
    ASSERT_TRUE(engine::readPng(sFixtures + "/ball.png", ball, error)) << error;
    EXPECT_TRUE(near(pixelAt(f, 700, 360), pixelAt(ball, 32, 32), 2));
}

struct SwitchCase {
    const char* name;
    bool transition;
};
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class ReleaseTest : public ScreenSwitchTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ReleaseTest, TheOldScreensPicturesGoAndTheSharedOneStays) {
    auto& d = engine::director();
    d.runWithScene(sceneOf({"bg.png", "ball.png", "green.png"}));
    drawFrames(3);
    int textures = renderer().textures().pictureTextures();
    ASSERT_NE(placed("bg.png"), nullptr);  // a texture of its own

    auto next = sceneOf({"green.png", "blue.png"});
    if (GetParam().transition) {
        d.replaceScene(engine::TransitionSplitCols::create(0.5, next));
        drawFrames(10);
        ASSERT_NE(d.getTransition(), nullptr);
        // The old scene still shows in the strips.
        EXPECT_NE(placed("bg.png"), nullptr);
        EXPECT_NE(placed("ball.png"), nullptr);
        drawFrames(40);
        ASSERT_EQ(d.getTransition(), nullptr);
    } else {
        d.replaceScene(next);
        drawFrames(1);
    }
    EXPECT_EQ(placed("bg.png"), nullptr);
    EXPECT_EQ(placed("ball.png"), nullptr);
    EXPECT_NE(placed("green.png"), nullptr);
    EXPECT_NE(placed("blue.png"), nullptr);
    EXPECT_EQ(renderer().textures().pictureTextures(), textures - 1);
    EXPECT_EQ(renderer().textures().pictures(), 2);

    // A picture freed and shown again is decoded again and drawn as before.
    d.replaceScene(sceneOf({"ball.png"}));
    d.mainLoop();
    engine::gl::Pixels f = draw();
    engine::gl::Pixels ball;
    std::string error;
    ASSERT_TRUE(engine::readPng(sFixtures + "/ball.png", ball, error)) << error;
    EXPECT_TRUE(near(pixelAt(f, 100, 360), pixelAt(ball, 32, 32), 2));
}

INSTANTIATE_TEST_SUITE_P(Switches, ReleaseTest,
                         ::testing::Values(SwitchCase{"Plain", false},
                                           SwitchCase{"SplitColumns", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
