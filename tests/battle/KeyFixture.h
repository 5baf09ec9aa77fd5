// SPDX-License-Identifier: MIT
#pragma once

#include "battle/BattleFixture.h"
#include "engine/input/KeyCode.h"

namespace battle_test {

namespace key = engine::key;

// A battle driven by real key presses and releases through the director.
class BattleKeysTest : public BattleTest {
  protected:
    // Presses and releases a key, then runs the frame that delivers both.
    void tap(int code) {
        engine::director().queueKey(code, true);
        engine::director().queueKey(code, false);
        frames(1);
    }
    // Starts a battle and waits out its 5.5 s cover.
    GameScene& startPastCover() {
        GameScene& b = start();
        runUntil(5.6);
        EXPECT_FALSE(flagOf(b, "mLoading"));
        return b;
    }
    engine::Scene* running() const { return engine::director().getRunningScene(); }
    // The scene switch happens at the end of the frame; one more frame shows the result.
    std::string runningClass() const { return running() ? running()->className() : ""; }
};

}  // namespace battle_test
