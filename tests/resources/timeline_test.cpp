// SPDX-License-Identifier: MIT
// Editor-file trees and their timelines on the virtual clock (frame n runs at time n/60).
#include <nlohmann/json.hpp>

#include "engine/dump/TreeDump.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Timeline.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;

namespace {

class Timelines : public restest::ResourceTest {
  protected:
    // tree.csb on the stage, its timeline running with tag 1.
    void load(bool onStage = true) {
        scene = runScene();
        tree = EditorNode::create("tree.csb");
        if (onStage) {
            scene->addChild(tree);
        }
        auto t = Timeline::create("tree.csb");
        t->setTag(1);
        timeline = t.get();
        tree->runAction(std::move(t));
    }
    Node* body() const { return tree->getFileNode("body"); }
    Sprite* bodySprite() const { return dynamic_cast<Sprite*>(body()); }
    Node* hand() const { return tree->getFileNode("hand"); }
    Node* arm() const { return tree->getFileNode("arm"); }

    ScenePtr scene;
    std::shared_ptr<EditorNode> tree;
    Timeline* timeline = nullptr;
};

TEST_F(Timelines, TreeIsBuiltFromTheFile) {
    load();
    EXPECT_EQ(tree->getName(), "root");
    std::vector<std::string> order;
    for (auto& c : tree->getChildren()) {
        order.push_back(c->getName());
    }
    // By z, then file order.
    EXPECT_EQ(order, (std::vector<std::string>{"arm", "hat", "body"}));
    EXPECT_EQ(body()->getPosition(), Vec2(10, 20));
    EXPECT_EQ(body()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(body()->getScaleX(), 2);
    EXPECT_EQ(body()->getContentSize(), Size(8, 4));
    EXPECT_FALSE(hand()->isVisible());
    EXPECT_EQ(hand()->getContentSize(), Size(16, 16));  // the atlas frame, loaded on demand
    EXPECT_EQ(hand()->getParent(), arm());

    nlohmann::json dump = dumpTree(*tree);
    EXPECT_EQ(dump["class"], "EditorNode");
    EXPECT_EQ(dump["source"], "tree.csb");
    EXPECT_FALSE(dump.contains("animation"));  // nothing plays yet
    EXPECT_EQ(dump["children"][0]["class"], "Node");
    EXPECT_EQ(dump["children"][0]["children"][0]["image"], "a.png");
    EXPECT_EQ(dump["children"][2]["image"], "pic_8x4.png");
    EXPECT_TRUE(log.empty()) << log[0];
}

struct PoseCase {
    int frames;  // run after play
    Vec2 position;
    float rotation;
    bool handVisible;
    const char* image;
    float armScaleX;
};

class TimelinePose : public Timelines, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(TimelinePose, KeysInterpolateOrHold) {
    const PoseCase& c = GetParam();
    load();
    ASSERT_TRUE(timeline->play("D1", false));
    runFrames(c.frames);
    EXPECT_NEAR(body()->getPositionX(), c.position.x, 1e-3);
    EXPECT_NEAR(body()->getPositionY(), c.position.y, 1e-3);
    EXPECT_NEAR(body()->getRotation(), c.rotation, 1e-3);
    EXPECT_EQ(hand()->isVisible(), c.handVisible);
    EXPECT_EQ(bodySprite()->getImageName(), c.image);
    EXPECT_NEAR(arm()->getScaleX(), c.armScaleX, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, TimelinePose,
    ::testing::Values(PoseCase{0, {0, 0}, 0, false, "pic_8x4.png", 1},  // the start frame at once
                      PoseCase{5, {5, 10}, 45, false, "pic_8x4.png", 1 + 2 * 5 / 29.0f},
                      PoseCase{10, {10, 20}, 90, true, "pic_8x4.png", 1 + 2 * 10 / 29.0f},
                      PoseCase{14, {14, 28}, 90, true, "pic_8x4.png", 1 + 2 * 14 / 29.0f},
                      PoseCase{15, {15, 30}, 90, true, "pic_4x4.png", 1 + 2 * 15 / 29.0f},
                      PoseCase{20, {20, 40}, 90, false, "pic_4x4.png", 1 + 2 * 20 / 29.0f},
                      PoseCase{29, {29, 58}, 90, false, "pic_4x4.png", 3},
                      // Played once, the tree keeps the last frame.
                      PoseCase{45, {29, 58}, 90, false, "pic_4x4.png", 3}));

TEST_F(Timelines, OnceCallsBackAtTheEndAndKeepsTheLastFrame) {
    load();
    std::vector<std::uint64_t> calls;
    timeline->setAnimationEndCallback([&] { calls.push_back(director().frameCount()); });
    timeline->play("D2", false);
    runFrames(29);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(timeline->isPlaying());
    runFrames(1);
    // 30 frames of animation last 0.5 s.
    EXPECT_EQ(calls, std::vector<std::uint64_t>{30});
    EXPECT_FALSE(timeline->isPlaying());
    runFrames(60);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(body()->getPosition(), Vec2(100, 100));
    EXPECT_EQ(bodySprite()->getImageName(), "b.png");
    EXPECT_FALSE(dumpTree(*tree).contains("animation"));
}

TEST_F(Timelines, LoopCallsBackAfterEveryPass) {
    load();
    std::vector<std::uint64_t> calls;
    timeline->setAnimationEndCallback([&] { calls.push_back(director().frameCount()); });
    timeline->play("D1", true);
    runFrames(95);
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{30, 60, 90}));
    EXPECT_NEAR(body()->getPositionX(), 5, 1e-3);  // 5 frames into the fourth pass
    EXPECT_EQ(dumpTree(*tree)["animation"],
              nlohmann::json({{"name", "D1"}, {"loop", true}, {"speed", 1.0}}));
}

TEST_F(Timelines, SpeedScalesTime) {
    load();
    std::vector<std::uint64_t> calls;
    timeline->setAnimationEndCallback([&] { calls.push_back(director().frameCount()); });
    timeline->setTimeSpeed(1.5f);
    timeline->play("D1", false);
    runFrames(10);
    EXPECT_NEAR(body()->getPositionX(), 15, 1e-3);
    EXPECT_EQ(dumpTree(*tree)["animation"]["speed"], 1.5);
    runFrames(10);
    // 30 frames at 1.5 times the pace end after 20.
    EXPECT_EQ(calls, std::vector<std::uint64_t>{20});
    EXPECT_FLOAT_EQ(timeline->getTimeSpeed(), 1.5f);  // the speed outlives the animation
}

TEST_F(Timelines, CallbackCanStartTheNextAnimation) {
    load();
    int ends = 0;
    timeline->setAnimationEndCallback([&] {
        ++ends;
        if (timeline->getAnimationName() == "D2") {
            timeline->play("D1", true);
        }
    });
    timeline->play("D2", false);
    runFrames(30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timeline->getAnimationName(), "D1");
    EXPECT_EQ(body()->getPosition(), Vec2(0, 0));  // D1's first frame, not D2's last
    runFrames(30);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(Timelines, FoundAgainByTag) {
    load();
    EXPECT_EQ(Timeline::find(*tree, 1), timeline);
    EXPECT_EQ(Timeline::find(*tree, 2), nullptr);
}

TEST_F(Timelines, AnimationAskedBeforeRunningStartsWithTheRun) {
    scene = runScene();
    tree = EditorNode::create("tree.csb");
    scene->addChild(tree);
    auto t = Timeline::create("tree.csb");
    t->play("D2", true);
    tree->runAction(std::move(t));
    EXPECT_EQ(body()->getPosition(), Vec2(100, 100));
    EXPECT_EQ(dumpTree(*tree)["animation"]["name"], "D2");
}

TEST_F(Timelines, WaitsUntilTheTreeIsOnStage) {
    load(/*onStage=*/false);
    timeline->play("D1", false);
    runFrames(10);
    EXPECT_EQ(body()->getPosition(), Vec2(0, 0));
    scene->addChild(tree);
    runFrames(10);
    EXPECT_NEAR(body()->getPositionX(), 10, 1e-3);
}

TEST_F(Timelines, RemovalWithCleanupStopsItForGood) {
    load();
    int ends = 0;
    timeline->setAnimationEndCallback([&] { ++ends; });
    timeline->play("D1", true);
    runFrames(10);
    tree->removeFromParent();
    EXPECT_EQ(Timeline::find(*tree, 1), nullptr);
    scene->addChild(tree);  // back on stage, but its actions are gone
    runFrames(60);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(body()->getPositionX(), 10, 1e-3);
    EXPECT_FALSE(dumpTree(*tree).contains("animation"));
}

TEST_F(Timelines, StopAllActionsStopsIt) {
    load();
    int ends = 0;
    timeline->setAnimationEndCallback([&] { ++ends; });
    timeline->play("D1", true);
    runFrames(10);
    tree->stopAllActions();
    runFrames(60);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(body()->getPositionX(), 10, 1e-3);
}

TEST_F(Timelines, CallbackThatRemovesTheTreeEndsCleanly) {
    load();
    int ends = 0;
    timeline->setAnimationEndCallback([&] {
        ++ends;
        tree->removeFromParent();
        tree.reset();  // the last owner goes while the timeline is running its callback
    });
    timeline->play("D1", true);
    runFrames(90);
    EXPECT_EQ(ends, 1);
}

}  // namespace
