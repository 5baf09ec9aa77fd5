// SPDX-License-Identifier: MIT
// Picture nodes, atlas frames and progress bars.
#include <nlohmann/json.hpp>

#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/SpriteFrameCache.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;

namespace {

class Pictures : public restest::ResourceTest {};

TEST_F(Pictures, SpriteTakesItsPictureSizeAndSwapsByName) {
    auto s = Sprite::create("pic_8x4.png");
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getContentSize(), Size(8, 4));
    s->setPosition(100, 50);
    auto r = drawn(*s);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_EQ(r.images[0].file, files().fullPathFor("pic_8x4.png"));
    EXPECT_FALSE(r.images[0].placeholder);
    EXPECT_EQ(r.images[0].src, Rect(0, 0, 8, 4));
    // Centred: the picture's lower-left corner sits half its size below and left.
    EXPECT_FLOAT_EQ(r.images[0].toWorld.tx, 96);
    EXPECT_FLOAT_EQ(r.images[0].toWorld.ty, 48);

    s->setTexture("pic_4x4.png");
    EXPECT_EQ(s->getContentSize(), Size(4, 4));
    nlohmann::json dump;
    s->dumpProperties(dump);
    EXPECT_EQ(dump["image"], "pic_4x4.png");  // the name the game gave, not the full path
    EXPECT_TRUE(log.empty());
}

TEST_F(Pictures, NegativeScaleXFlipsAboutTheAnchor) {
    auto s = Sprite::create("pic_8x4.png");
    s->setPosition(100, 50);
    s->setScaleX(-1);
    auto r = drawn(*s);
    ASSERT_EQ(r.images.size(), 1u);
    const Affine& m = r.images[0].toWorld;
    // The picture's left edge now lands on the right of the position, and the reverse.
    EXPECT_FLOAT_EQ(m.apply({0, 0}).x, 104);
    EXPECT_FLOAT_EQ(m.apply({8, 0}).x, 96);
    EXPECT_FLOAT_EQ(m.apply({0, 0}).y, 48);
}

TEST_F(Pictures, SearchPathsResolveInOrder) {
    files().addSearchPath("sub");
    auto s = Sprite::create("beside.png");
    EXPECT_EQ(s->getContentSize(), Size(16, 16));
    EXPECT_EQ(drawn(*s).images[0].file, files().fullPathFor("sub/beside.png"));
    EXPECT_TRUE(log.empty());
}

TEST_F(Pictures, AtlasFramesAndTrimmedOffsets) {
    ASSERT_TRUE(spriteFrames().addSpriteFramesWithFile("atlas.plist"));
    EXPECT_TRUE(spriteFrames().addSpriteFramesWithFile("atlas.plist"));  // once is enough
    EXPECT_EQ(spriteFrames().size(), 2u);
    const SpriteFrame* a = spriteFrames().getSpriteFrame("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, Rect(0, 0, 16, 16));
    EXPECT_EQ(*a->texturePath, files().fullPathFor("atlas.png"));

    auto s = Sprite::createWithSpriteFrameName("b.png");
    // b.png is an 8 x 8 rectangle trimmed from 12 x 12, shifted by (1, -1) from the centre.
    EXPECT_EQ(s->getContentSize(), Size(12, 12));
    s->setAnchorPoint({0, 0});
    auto r = drawn(*s);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_EQ(r.images[0].src, Rect(16, 0, 8, 8));
    EXPECT_FLOAT_EQ(r.images[0].toWorld.tx, 3);
    EXPECT_FLOAT_EQ(r.images[0].toWorld.ty, 1);
    nlohmann::json dump;
    s->dumpProperties(dump);
    EXPECT_EQ(dump["image"], "b.png");
    EXPECT_TRUE(log.empty());
}

struct BarCase {
    float set;
    float percent;     // as kept
    float drawnWidth;  // of the 40-pixel picture; 0 draws nothing
};

class BarFill : public restest::ResourceTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarFill, DrawsTheLeftPartOfThePicture) {
    const BarCase& c = GetParam();
    auto bar = ProgressBar::create("strip_40x10.png");
    EXPECT_EQ(bar->getContentSize(), Size(40, 10));  // the whole picture at any percentage
    bar->setPosition(200, 100);
    bar->setPercentage(c.set);
    EXPECT_FLOAT_EQ(bar->getPercentage(), c.percent);
    auto r = drawn(*bar);
    if (c.drawnWidth == 0) {
        EXPECT_TRUE(r.images.empty());
        return;
    }
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_EQ(r.images[0].src.origin, Vec2(0, 0));
    EXPECT_NEAR(r.images[0].src.size.width, c.drawnWidth, 1e-5);
    EXPECT_EQ(r.images[0].src.size.height, 10);
    // The fill starts at the picture's left edge wherever the bar stands.
    EXPECT_FLOAT_EQ(r.images[0].toWorld.tx, 180);
    EXPECT_FLOAT_EQ(r.images[0].toWorld.ty, 95);
}

INSTANTIATE_TEST_SUITE_P(Percentages, BarFill,
                         ::testing::Values(BarCase{0, 0, 0}, BarCase{25, 25, 10},
                                           BarCase{50, 50, 20}, BarCase{100, 100, 40},
                                           BarCase{130, 100, 40}, BarCase{-5, 0, 0},
                                           BarCase{0.5f, 0.5f, 0.2f}));

TEST_F(Pictures, BarPictureIsReplaceable) {
    auto bar = ProgressBar::create("strip_40x10.png");
    bar->setPercentage(75);
    bar->setImage("pic_8x4.png");
    EXPECT_FLOAT_EQ(bar->getPercentage(), 75);
    EXPECT_EQ(bar->getContentSize(), Size(8, 4));
    auto r = drawn(*bar);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_EQ(r.images[0].file, files().fullPathFor("pic_8x4.png"));
    EXPECT_EQ(r.images[0].src, Rect(0, 0, 6, 4));
    nlohmann::json dump;
    bar->dumpProperties(dump);
    EXPECT_EQ(dump["percent"], 75);
    EXPECT_EQ(dump["image"], "pic_8x4.png");
}

}  // namespace
