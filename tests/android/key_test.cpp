// SPDX-License-Identifier: MIT
// Key events from the input queue through the remote's table into the game.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "hosts/android/KeyInput.h"

namespace {

using android_host::handleKey;
using android_host::kKeyActionDown;
using android_host::kKeyActionUp;

class AndroidKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        engine::director().setAnimationInterval(1.0 / 60);
        auto scene = engine::Scene::create();
        scene->addKeyListener({[this](int c) { heard.emplace_back(c, true); },
                               [this](int c) { heard.emplace_back(c, false); }});
        engine::director().runWithScene(scene);
        engine::director().mainLoop();
    }
    void TearDown() override { engine::Director::reset(); }
    void deliver() { engine::director().mainLoop(); }

    std::vector<std::pair<int, bool>> heard;
};

struct KeyCase {
    int android;
    int delivered;
};

class TableKeys : public AndroidKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TableKeys, PressAndReleaseReachTheGame) {
    auto [android, delivered] = GetParam();
    EXPECT_TRUE(handleKey(kKeyActionDown, android, 0));
    EXPECT_TRUE(handleKey(kKeyActionUp, android, 0));
    deliver();
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{delivered, true}, {delivered, false}}));
}

INSTANTIATE_TEST_SUITE_P(
    Remote, TableKeys,
    ::testing::Values(KeyCase{4, engine::key::kBack}, KeyCase{82, engine::key::kMenu},
                      KeyCase{19, engine::key::kDpadUp}, KeyCase{20, engine::key::kDpadDown},
                      KeyCase{21, engine::key::kDpadLeft}, KeyCase{22, engine::key::kDpadRight},
                      KeyCase{23, engine::key::kDpadCenter}, KeyCase{66, engine::key::kEnter},
                      KeyCase{126, engine::key::kPlay}, KeyCase{8, engine::key::kDigit1}));

TEST_F(AndroidKeys, HeldKeyRepeatsAreConsumedButNotDelivered) {
    EXPECT_TRUE(handleKey(kKeyActionDown, 23, 0));
    EXPECT_TRUE(handleKey(kKeyActionDown, 23, 1));
    EXPECT_TRUE(handleKey(kKeyActionDown, 23, 2));
    EXPECT_TRUE(handleKey(kKeyActionUp, 23, 0));
    deliver();
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{engine::key::kDpadCenter, true},
                                                        {engine::key::kDpadCenter, false}}));
}

// Volume (24, 25), Home (3) and a letter (29) are the system's; nothing reaches the game.
TEST_F(AndroidKeys, KeysOutsideTheTableAreLeftToTheSystem) {
    for (int code : {24, 25, 3, 29}) {
        EXPECT_FALSE(handleKey(kKeyActionDown, code, 0)) << code;
        EXPECT_FALSE(handleKey(kKeyActionUp, code, 0)) << code;
    }
    deliver();
    EXPECT_TRUE(heard.empty());
}

// Back never goes to the system, whatever the action: the system would close the activity.
TEST_F(AndroidKeys, BackIsAlwaysConsumed) {
    for (int action : {kKeyActionDown, kKeyActionUp, 2}) {
        EXPECT_TRUE(handleKey(action, android_host::kKeycodeBack, 0)) << action;
        EXPECT_TRUE(handleKey(action, android_host::kKeycodeBack, 3)) << action;
    }
}

}  // namespace
