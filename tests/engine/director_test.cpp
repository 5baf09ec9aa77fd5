// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "engine/director/Transition.h"
#include "engine/input/KeyCode.h"
#include "engine/render/null/NullRenderer.h"
#include "support/EngineFixture.h"

using engine::Node;
using testing_support::EngineTest;

namespace {

std::vector<std::string>* journal = nullptr;

// Writes what happens to it into the journal.
class Probe : public engine::Scene {
  public:
    using engine::Scene::init;
    bool init(std::string name) {
        mTag = std::move(name);
        return Scene::init();
    }
    const char* className() const override { return "Probe"; }
    void onEnter() override {
        Scene::onEnter();
        journal->push_back(mTag + ".enter");
    }
    void onExit() override {
        journal->push_back(mTag + ".exit");
        Scene::onExit();
    }
    ~Probe() override { journal->push_back(mTag + ".destroyed"); }
    void saveProgress() override { journal->push_back(mTag + ".save"); }
    void update(float) override { journal->push_back(mTag + ".update"); }

  private:
    std::string mTag;
};

// Records that it was asked to draw.
class DrawProbe : public engine::NullRenderer {
  public:
    void beginFrame(const engine::GLView& v) override {
        NullRenderer::beginFrame(v);
        journal->push_back("render");
    }
};

class DirectorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &log;
        engine::director().setOpenGLView(engine::GLView::create("test"));
    }
    void TearDown() override {
        engine::director().setRenderer(nullptr);
        EngineTest::TearDown();
        journal = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(DirectorTest, FrameRunsKeysActionsUpdatesTimersSwitchThenRender) {
    auto probe = engine::makeNode<Probe>("old");
    engine::director().replaceScene(probe);
    frames(1);  // the switch
    log.clear();
    probe->scheduleUpdate();
    probe->addKeyListener({nullptr, [&](int) { log.push_back("key"); }});
    probe->runAction(engine::callFunc([&] { log.push_back("action"); }));
    probe->scheduleOnce(
        [&](float) {
            log.push_back("timer");
            engine::director().replaceScene(engine::makeNode<Probe>("new"));
        },
        1.0f / 60, "t");
    DrawProbe renderer;
    engine::director().setRenderer(&renderer);
    engine::director().queueKey(engine::key::kEnter, false);
    probe.reset();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"key", "action", "old.update", "timer", "old.exit",
                                             "new.enter", "old.destroyed", "render"}));
}

TEST_F(DirectorTest, SplitColumnsTransitionEntersNewAtStartAndExitsOldAtEnd) {
    engine::director().replaceScene(engine::makeNode<Probe>("old"));
    frames(1);
    log.clear();
    int keys = 0;
    auto next = engine::makeNode<Probe>("new");
    next->addKeyListener({nullptr, [&](int) { ++keys; }});
    engine::director().replaceScene(engine::TransitionSplitCols::create(1.0, next));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"new.enter"}));
    EXPECT_EQ(engine::director().getRunningScene(), next.get());
    ASSERT_NE(engine::director().getTransition(), nullptr);
    engine::director().queueKey(engine::key::kEnter, false);  // dropped: no key in transition
    frames(59);                                               // 1 s is 60 frames after the start
    EXPECT_NEAR(engine::director().getTransition()->progress(), 59.0 / 60, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"new.enter"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"new.enter", "old.exit", "old.destroyed"}));
    EXPECT_EQ(engine::director().getTransition(), nullptr);
    EXPECT_EQ(engine::director().getRunningScene(), next.get());
    EXPECT_TRUE(next->isRunning());
    engine::director().queueKey(engine::key::kEnter, false);
    frames(1);
    EXPECT_EQ(keys, 1);
}

TEST_F(DirectorTest, BothScenesRunDuringTheTransition) {
    auto old = engine::makeNode<Probe>("old");
    engine::director().replaceScene(old);
    frames(1);
    auto next = engine::makeNode<Probe>("new");
    old->scheduleUpdate();
    next->scheduleUpdate();
    engine::director().replaceScene(engine::TransitionSplitCols::create(1.0, next));
    old.reset();
    frames(1);
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"old.update", "new.update"}));
}

TEST_F(DirectorTest, EndingLetsTheRunningSceneLeaveTheStage) {
    engine::director().replaceScene(engine::makeNode<Probe>("game"));
    frames(1);
    log.clear();
    engine::director().end();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"game.exit", "game.destroyed"}));
    EXPECT_TRUE(engine::director().hasEnded());
    frames(10);
    EXPECT_EQ(frame(), 2u);
}

// The system may kill a background app without notice: every scene on the stage saves
// first, and then no frame runs until the foreground.
TEST_F(DirectorTest, TheBackgroundSavesEverySceneOnTheStageThenStopsTheLoop) {
    engine::director().replaceScene(engine::makeNode<Probe>("old"));
    frames(1);
    engine::director().replaceScene(
        engine::TransitionSplitCols::create(1.0, engine::makeNode<Probe>("new")));
    frames(1);
    log.clear();
    engine::director().enterBackground();
    EXPECT_EQ(log, (std::vector<std::string>{"old.save", "new.save"}));
    const auto before = frame();
    frames(120);
    EXPECT_EQ(frame(), before);
    engine::director().enterForeground();
    frames(60);
    EXPECT_EQ(frame(), before + 60);
    log.clear();
    engine::director().enterBackground();
    EXPECT_EQ(log, (std::vector<std::string>{"new.save"}));  // the transition has ended
}

TEST_F(DirectorTest, KeyListenerDiesWithItsScene) {
    auto first = engine::makeNode<Probe>("first");
    int heard = 0;
    first->addKeyListener({[&](int) { ++heard; }, [&](int) { ++heard; }});
    engine::director().replaceScene(first);
    first.reset();
    frames(1);
    engine::director().queueKey(engine::key::kBack, true);
    engine::director().queueKey(engine::key::kBack, false);
    frames(1);
    EXPECT_EQ(heard, 2);
    engine::director().replaceScene(engine::makeNode<Probe>("second"));
    frames(1);
    engine::director().queueKey(engine::key::kBack, false);
    frames(1);
    EXPECT_EQ(heard, 2);
}

TEST_F(DirectorTest, LayerKeyboardDeliveryIsPerLayer) {
    struct KeyLayer : engine::Layer {
        std::vector<int> released;
        void onKeyReleased(int code) override { released.push_back(code); }
    };
    auto on = engine::makeNode<KeyLayer>();
    auto off = engine::makeNode<KeyLayer>();
    on->setKeyboardEnabled(true);
    scene->addChild(on);
    scene->addChild(off);
    engine::director().queueKey(engine::key::kDigit1, true);
    engine::director().queueKey(engine::key::kDigit1, false);
    frames(1);
    EXPECT_EQ(on->released, std::vector<int>{engine::key::kDigit1});
    EXPECT_TRUE(off->released.empty());
}

}  // namespace
