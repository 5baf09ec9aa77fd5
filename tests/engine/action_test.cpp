// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "support/EngineFixture.h"

using engine::Node;
using testing_support::EngineTest;

namespace {

class ActionTest : public EngineTest {};

TEST_F(ActionTest, SequenceMovesThenCallsBackInTheFrameTheMoveEnds) {
    auto node = Node::create();
    node->setPosition(640, 540);
    scene->addChild(node);
    std::uint64_t calledAt = 0;
    node->runAction(engine::sequence(engine::moveBy(0.75, {0, 50}),
                                     engine::callFunc([&] { calledAt = frame(); })));
    frames(22);
    EXPECT_NEAR(node->getPositionY(), 540 + 50 * 22.0 / 45, 1e-3);
    frames(23);
    EXPECT_FLOAT_EQ(node->getPositionY(), 590);
    EXPECT_EQ(calledAt, 45u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, MoveToDelayAndRepeat) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(engine::sequence(engine::delay(0.5), engine::moveTo(0.5, {100, 200})));
    auto counter = Node::create();
    scene->addChild(counter);
    counter->runAction(engine::repeat(
        engine::sequence(engine::delay(0.25), engine::callFunc([&] { ++calls; })), 3));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    frames(30);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(calls, 3);
    frames(60);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, RepeatForeverKeepsItsPeriodWithoutDrift) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::uint64_t> ticks;
    node->runAction(engine::repeatForever(
        engine::sequence(engine::moveBy(0.3, {0, 10}), engine::moveBy(0.3, {0, -10}),
                         engine::callFunc([&] { ticks.push_back(frame()); }))));
    frames(36 * 100);
    ASSERT_EQ(ticks.size(), 100u);
    EXPECT_EQ(ticks.front(), 36u);
    EXPECT_EQ(ticks.back(), 3600u);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

TEST_F(ActionTest, StopAllAndByTag) {
    auto node = Node::create();
    scene->addChild(node);
    auto* tagged = node->runAction(engine::moveBy(1.0, {60, 0}));
    tagged->setTag(1);
    node->runAction(engine::moveBy(1.0, {0, 60}));
    frames(30);
    EXPECT_EQ(node->getActionByTag(1), tagged);
    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_FLOAT_EQ(node->getPositionY(), 60);

    int calls = 0;
    node->runAction(engine::sequence(engine::delay(0.1), engine::callFunc([&] { ++calls; })));
    node->stopAllActions();
    frames(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, CallBackThatRemovesItsOwnNodeEndsTheSequenceSafely) {
    auto node = Node::create();
    scene->addChild(node);
    int after = 0;
    std::weak_ptr<Node> weak = node;
    Node* raw = node.get();
    node->runAction(engine::sequence(engine::callFunc([raw] { raw->removeFromParent(); }),
                                     engine::callFunc([&] { ++after; })));
    node.reset();  // only the scene owned it
    frames(5);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, RemovalWithCleanupStopsActionsWithoutCleanupKeepsThem) {
    auto a = Node::create();
    auto b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    a->runAction(engine::moveBy(1.0, {60, 0}));
    b->runAction(engine::moveBy(1.0, {60, 0}));
    frames(30);
    scene->removeChild(a.get(), true);
    scene->removeChild(b.get(), false);
    frames(30);  // off stage: neither moves
    scene->addChild(a);
    scene->addChild(b);
    frames(60);
    EXPECT_FLOAT_EQ(a->getPositionX(), 30);
    EXPECT_FLOAT_EQ(b->getPositionX(), 60);
}

}  // namespace
