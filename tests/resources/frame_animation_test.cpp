// SPDX-License-Identifier: MIT
// Frame animations on the virtual clock (frame n runs at time n/60).
#include "engine/action/FrameAnimation.h"
#include "engine/nodes/Sprite.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;

namespace {

class FrameAnimations : public restest::ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        scene = runScene();
        sprite = Sprite::create("sub/beside.png");
        scene->addChild(sprite);
    }
    // Three pictures, each the 4 x 4 rectangle at its top-left corner, 0.1 s each.
    static std::vector<AnimationFrame> frames() {
        Rect r(0, 0, 4, 4);
        return {{"pic_8x4.png", r}, {"pic_4x4.png", r}, {"strip_40x10.png", r}};
    }
    // The picture shown after each number of frames.
    void expectShows(const std::vector<std::pair<int, const char*>>& timeline) {
        int done = 0;
        for (auto [frame, image] : timeline) {
            runFrames(frame - done);
            done = frame;
            EXPECT_EQ(sprite->getImageName(), image) << "after frame " << frame;
        }
    }

    ScenePtr scene;
    std::shared_ptr<Sprite> sprite;
};

TEST_F(FrameAnimations, OnceAndRestore) {
    sprite->runAction(frameAnimation(frames(), 0.1, /*restore=*/true));
    EXPECT_EQ(sprite->getImageName(), "pic_8x4.png");  // the first picture at once
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    EXPECT_EQ(drawn(*sprite).images[0].src, Rect(0, 0, 4, 4));
    expectShows({{5, "pic_8x4.png"},
                 {6, "pic_4x4.png"},
                 {11, "pic_4x4.png"},
                 {12, "strip_40x10.png"},
                 {17, "strip_40x10.png"},
                 {18, "sub/beside.png"},
                 {40, "sub/beside.png"}});
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(log.empty()) << log[0];
}

TEST_F(FrameAnimations, OnceWithoutRestoreKeepsTheLastPicture) {
    sprite->runAction(frameAnimation(frames(), 0.1, /*restore=*/false));
    expectShows({{18, "strip_40x10.png"}, {40, "strip_40x10.png"}});
}

TEST_F(FrameAnimations, ForeverStartsOverAfterTheLastFrame) {
    sprite->runAction(repeatForever(frameAnimation(frames(), 0.1, false)));
    expectShows({{17, "strip_40x10.png"},
                 {18, "pic_8x4.png"},
                 {24, "pic_4x4.png"},
                 {36, "pic_8x4.png"},
                 {593, "strip_40x10.png"},
                 {594, "pic_8x4.png"}});  // 33 passes of 18 frames: no drift over ten seconds
}

TEST_F(FrameAnimations, RepeatCountsPasses) {
    sprite->runAction(repeat(frameAnimation(frames(), 0.1, true), 2));
    expectShows({{18, "pic_8x4.png"}, {35, "strip_40x10.png"}, {36, "sub/beside.png"}});
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(FrameAnimations, RectangleOutsideThePictureIsABox) {
    sprite->runAction(frameAnimation({{"pic_8x4.png", Rect(0, 0, 170, 441)}}, 0.1, true));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0],
              "picture \"pic_8x4.png\": rectangle (0, 0, 170 x 441) is not inside its 8 x 4 "
              "pixels");
    auto r = drawn(*sprite);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_TRUE(r.images[0].placeholder);
}

TEST(NumberedFrames, FillsThePatternFromFirstToLast) {
    auto f = numberedFrames("gameloadscene/arrow_%d.png", 1, 2, Size(363, 41));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].file, "gameloadscene/arrow_1.png");
    EXPECT_EQ(f[1].file, "gameloadscene/arrow_2.png");
    EXPECT_EQ(f[1].rect, Rect(0, 0, 363, 41));
}

}  // namespace
