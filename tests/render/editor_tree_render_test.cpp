// SPDX-License-Identifier: MIT
// An editor tree drawn while its timeline plays: keyed positions and swapped pictures show.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Timeline.h"
#include "tests/render/GLTest.h"

namespace render_test {
namespace {

constexpr Px kRed{255, 0, 0};
constexpr Px kTile0{0, 200, 60};
constexpr Px kTile9{225, 65, 231};

TEST_F(GLTest, EditorTreeMovesAndSwapsPicturesAsItsTimelinePlays) {
    auto scene = engine::Scene::create();
    auto tree = engine::EditorNode::create("mover.csb");
    tree->setPosition(640, 360);
    auto timeline = engine::Timeline::create("mover.csb");
    engine::Timeline* raw = timeline.get();
    tree->runAction(std::move(timeline));
    scene->addChild(tree);
    engine::director().runWithScene(scene);
    ASSERT_TRUE(raw->play("D1", true));

    // Frame 0: the marker at x = 440, the first tile above the centre.
    engine::gl::Pixels f = draw();
    EXPECT_TRUE(near(pixelAt(f, 440, 360), kRed));
    EXPECT_FALSE(near(pixelAt(f, 640, 360), kRed));
    EXPECT_TRUE(near(pixelAt(f, 640, 260), kTile0));

    // A quarter second in (frame 15): the marker half way, the picture swapped.
    for (int i = 0; i < 15; ++i) {
        engine::director().mainLoop();
    }
    f = draw();
    EXPECT_TRUE(near(pixelAt(f, 640, 360), kRed));
    EXPECT_FALSE(near(pixelAt(f, 440, 360), kRed));
    EXPECT_TRUE(near(pixelAt(f, 640, 260), kTile9));
}

}  // namespace
}  // namespace render_test
