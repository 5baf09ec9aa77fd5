// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "support/EngineFixture.h"

using engine::Node;
using testing_support::EngineTest;

namespace {

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, RepeatingTimerFirstFiresOneIntervalAfterItStarts) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::uint64_t> fired;
    node->schedule([&](float) { fired.push_back(frame()); }, 1.0f, "tick");
    frames(185);
    // 1 s is 60 frames of 1/60 s.
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{60, 120, 180}));
}

TEST_F(SchedulerTest, TimerStartedDuringAFrameCountsFromThatFrame) {
    auto node = Node::create();
    scene->addChild(node);
    frames(10);
    std::uint64_t firedAt = 0;
    // Started from inside frame 11's updates: due 30 frames later.
    node->scheduleOnce(
        [&](float) { node->scheduleOnce([&](float) { firedAt = frame(); }, 0.5f, "inner"); },
        1.0f / 60, "outer");
    frames(60);
    EXPECT_EQ(firedAt, 11u + 30u);
}

struct OneShotCase {
    const char* name;
    int restartAtFrame;                // -1: never
    int cancelAtFrame;                 // -1: never
    std::vector<std::uint64_t> fired;  // frames it fires in
};

class OneShotTest : public SchedulerTest, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(OneShotTest, FiresOnceAfterItsLastStart) {
    const auto& c = GetParam();
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::uint64_t> fired;
    auto arm = [&] { node->scheduleOnce([&](float) { fired.push_back(frame()); }, 0.5f, "once"); };
    arm();
    for (int f = 1; f <= 200; ++f) {
        if (f == c.restartAtFrame) {
            arm();
        }
        if (f == c.cancelAtFrame) {
            node->unschedule("once");
        }
        frames(1);
    }
    EXPECT_EQ(fired, c.fired);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneShotTest,
    ::testing::Values(OneShotCase{"plain", -1, -1, {30}},
                      // Armed again between frames 19 and 20: the wait starts again from there.
                      OneShotCase{"restarted", 20, -1, {49}}, OneShotCase{"cancelled", -1, 10, {}},
                      OneShotCase{"armedAgainAfterFiring", 40, -1, {30, 69}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, DueTimersRunByDueTimeThenSchedulingOrder) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::string> order;
    node->scheduleOnce([&](float) { order.push_back("b"); }, 0.5f, "b");
    node->scheduleOnce([&](float) { order.push_back("a"); }, 0.5f, "a");
    // Due a little earlier, in the same frame.
    node->scheduleOnce([&](float) { order.push_back("early"); }, 0.49f, "early");
    frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "b", "a"}));
}

TEST_F(SchedulerTest, NothingRunsOffStageAndWaitsUntilOnStage) {
    auto node = Node::create();  // not in the scene
    int timer = 0, update = 0;
    struct Counter : Node {
        int* n = nullptr;
        void update(float) override { ++*n; }
    };
    auto counter = engine::makeNode<Counter>();
    counter->n = &update;
    counter->scheduleUpdate();
    node->scheduleOnce([&](float) { ++timer; }, 0.5f, "once");
    node->runAction(engine::moveBy(0.5, {100, 0}));
    frames(100);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(update, 0);
    EXPECT_EQ(node->getPositionX(), 0);

    scene->addChild(node);
    scene->addChild(counter);
    frames(29);
    EXPECT_EQ(timer, 0);
    frames(1);
    EXPECT_EQ(timer, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(update, 30);
}

TEST_F(SchedulerTest, TimersDieWithTheirNode) {
    int fired = 0;
    {
        auto node = Node::create();
        scene->addChild(node);
        node->schedule([&](float) { ++fired; }, 0.1f, "repeat");
        node->scheduleOnce([&](float) { ++fired; }, 0.2f, "once");
        frames(3);
        node->removeFromParent();  // with cleanup
    }
    frames(120);
    EXPECT_EQ(fired, 0);

    // A node removed without cleanup is gone, and destroyed: nothing of it runs either.
    auto kept = Node::create();
    scene->addChild(kept);
    kept->scheduleOnce([&](float) { ++fired; }, 0.2f, "once");
    kept->removeFromParent(false);
    kept.reset();
    frames(60);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerTest, NothingRunsInTheBackgroundAndTheSceneResumes) {
    auto node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 1.0f, "tick");
    frames(30);
    engine::director().stopAnimation();
    frames(600);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(frame(), 30u);
    engine::director().startAnimation();
    frames(30);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(engine::director().getRunningScene(), scene.get());
}

TEST_F(SchedulerTest, PausedNodeKeepsItsTimersWaiting) {
    auto node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.5f, "once");
    frames(10);
    node->pause();
    frames(100);
    EXPECT_EQ(fired, 0);
    node->resume();
    frames(20);
    EXPECT_EQ(fired, 1);
}

}  // namespace

// A finished action or timer may hold the last reference to another node, whose destruction
// calls back into the scheduler while the scheduler tidies its lists.
TEST_F(SchedulerTest, LastReferenceDyingWithAFinishedEntryIsSafe) {
    auto node = Node::create();
    scene->addChild(node);
    std::weak_ptr<Node> byAction, byTimer;
    {
        auto heldByAction = Node::create();
        heldByAction->schedule([](float) {}, 1.0f, "own");
        byAction = heldByAction;
        node->runAction(engine::callFunc([held = heldByAction] {}));
        auto heldByTimer = Node::create();
        byTimer = heldByTimer;
        node->scheduleOnce([held = heldByTimer](float) {}, 0.1f, "once");
    }
    // Entries after the finished ones, so that tidying moves them down over the dead ones.
    node->runAction(engine::delay(60));
    node->schedule([](float) {}, 1.0f / 60, "every frame");
    frames(2);
    EXPECT_TRUE(byAction.expired());
    frames(10);
    EXPECT_TRUE(byTimer.expired());
    // The scheduler still works afterwards.
    int runs = 0;
    node->runAction(engine::callFunc([&] { ++runs; }));
    frames(2);
    EXPECT_EQ(runs, 1);
}

// A call-back runs out of its entry; one that replaced itself must not be put back over the
// new one, and one that did not must stay for its next turn.
TEST_F(SchedulerTest, ARepeatingTimerThatReplacesItselfRunsTheNewCallBackNext) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<std::string> calls;
    node->schedule(
        [&](float) {
            calls.push_back("first");
            node->schedule([&](float) { calls.push_back("second"); }, 0.5f, "tick");
        },
        0.5f, "tick");
    node->schedule([&](float) { calls.push_back("other"); }, 0.5f, "other");
    frames(95);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first", "other", "second", "other", "second", "other"}));
}
