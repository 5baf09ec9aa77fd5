// The scene graph drawn by the GL renderer, compared with committed reference frames.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "tests/render/GLTest.h"

namespace render_test {
namespace {

using engine::Sprite;
using engine::Vec2;

std::shared_ptr<Sprite> sprite(engine::Node& parent, const std::string& file, float x, float y,
                               int z = 0) {
    auto s = Sprite::create(file);
    s->setPosition(x, y);
    parent.addChild(s, z);
    return s;
}

// One of everything the screens use: anchors, scale, flip, rotation, opacity, a hidden
// node, a missing picture, z-order against arrival order, a nested transform, a progress
// bar, a frame cut from a strip, bitmap-font text and system-font (Chinese) text.
engine::ScenePtr buildScene() {
    auto scene = engine::Scene::create();
    sprite(*scene, "bg.png", 640, 360, -10);

    sprite(*scene, "tile0.png", 100, 100)->setAnchorPoint(Vec2(0, 0));
    sprite(*scene, "tile1.png", 100, 100)->setAnchorPoint(Vec2(1, 1));

    sprite(*scene, "ball.png", 200, 560);
    sprite(*scene, "ball.png", 320, 560)->setScale(2);
    sprite(*scene, "arrow.png", 460, 560);
    sprite(*scene, "arrow.png", 540, 560)->setScaleX(-1);
    sprite(*scene, "arrow.png", 620, 560)->setRotation(90);
    sprite(*scene, "arrow.png", 700, 560)->setScaleY(-2);

    sprite(*scene, "tile2.png", 780, 560);
    sprite(*scene, "tile3.png", 796, 576)->setOpacity(0.5f);
    sprite(*scene, "tile4.png", 900, 560)->setVisible(false);
    sprite(*scene, "missing.png", 1040, 560);

    // Drawn by z first, then by arrival: tile7 on top, tile6 at the bottom.
    sprite(*scene, "tile5.png", 200, 300, 2);
    sprite(*scene, "tile6.png", 212, 312, 1);
    sprite(*scene, "tile7.png", 224, 324, 3);
    sprite(*scene, "tile8.png", 236, 336, 3);

    auto parent = engine::Node::create();
    parent->setPosition(1100, 300);
    parent->setScale(0.5f);
    parent->setRotation(45);
    scene->addChild(parent);
    sprite(*parent, "tile9.png", 0, 0);
    sprite(*parent, "tile9.png", 80, 0);

    auto bar = engine::ProgressBar::create("bar.png");
    bar->setPosition(640, 250);
    bar->setPercentage(40);
    scene->addChild(bar);

    auto frame = Sprite::create("strip.png");
    frame->setTextureRect("strip.png", engine::Rect(64, 0, 32, 32));
    frame->setPosition(1000, 250);
    frame->setScale(2);
    scene->addChild(frame);

    auto digits = engine::BMLabel::create("0123 3210", "digits.fnt");
    digits->setPosition(640, 150);
    digits->setScale(2);
    scene->addChild(digits);

    auto text = engine::Label::create("金币 1234", "Arial", 32);
    text->setTextColor(engine::Color{255, 240, 0, 255});
    text->setPosition(640, 330);
    scene->addChild(text);
    return scene;
}

TEST_F(GLTest, SceneMatchesItsReference) {
    engine::director().runWithScene(buildScene());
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
    engine::director().runWithScene(buildScene());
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
    auto scene = buildScene();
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
