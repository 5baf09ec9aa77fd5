// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"
#include "engine/clock/CivilTime.h"
#include "engine/clock/WallClock.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Sprite.h"
#include "hub/StartScene.h"
#include "tests/support/StateOf.h"

namespace hub_test {

namespace key = engine::key;

// A local calendar time, as the player's device would read it.
inline engine::LocalSeconds localTime(int year, int month, int day, int hour = 10, int minute = 0) {
    return engine::secondsFromCivil({year, month, day, hour, minute, 0});
}

// One of the hub's three panels, found by the name the hub adds it under.
template <class P>
P* panelOf(const StartScene& h, const char* name) {
    return h.getChild<P>(name);
}

// The hub on the virtual clock with the real resources, a fresh store, a seeded random
// engine and a wall clock the test sets; driven by real key releases.
class HubTest : public battle_test::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        wallClock = localTime(2026, 12, 14);
        engine::setWallClockSource([this] { return wallClock; });
    }
    void TearDown() override {
        hub.reset();
        engine::setWallClockSource(nullptr);
        BattleTest::TearDown();
    }

    // Builds a hub and puts it on the stage; a second call is a new arrival, replacing the
    // running scene the way the title and the battle do.
    StartScene& startHub() {
        hub = StartScene::createScene();
        if (engine::director().getRunningScene()) {
            engine::director().replaceScene(hub);
            frames(1);
        } else {
            engine::director().runWithScene(hub);
        }
        return *hub;
    }
    // Starts a hub and waits out its 2 s cover.
    StartScene& startPastCover() {
        double start = now();
        StartScene& h = startHub();
        runUntil(start + 2.0);
        while (flag(h, "mLoading") && now() < start + 3) {
            frames(1);
        }
        EXPECT_FALSE(flag(h, "mLoading"));
        return h;
    }
    // One of the hub's flags, as its dump writes it.
    static bool flag(const StartScene& h, const char* key) {
        return testing_support::flagOf(h, key);
    }
    // One of the hub's numbers or lists, as its dump writes it.
    template <class T>
    static T value(const StartScene& h, const char* key) {
        return testing_support::valueOf<T>(h, key);
    }
    static int number(const StartScene& h, const char* key) { return value<int>(h, key); }
    static int caseIndex(const StartScene& h) { return number(h, "mCaseIndex"); }
    static int exitCursor(const StartScene& h) { return number(h, "mExitCursor"); }
    static std::array<bool, save::kHeroCount> heroState(const StartScene& h) {
        return value<std::array<bool, save::kHeroCount>>(h, "mHeroState");
    }
    // Presses and releases a key, then runs the frame that delivers both.
    void tap(int code) {
        engine::director().queueKey(code, true);
        engine::director().queueKey(code, false);
        frames(1);
    }
    // Waits out the key latch.
    void settle() { runUntil(now() + 0.3); }
    void tapSettled(int code) {
        tap(code);
        settle();
    }
    std::string picture(const char* name) const {
        auto* s = hub->getChild<engine::Sprite>(name);
        return s ? std::string(s->getImageName()) : "";
    }
    std::string runningClass() const {
        auto* s = engine::director().getRunningScene();
        return s ? s->className() : "";
    }
    void own(std::initializer_list<int> heroes) {
        for (int i : heroes) {
            save::setHeroOwned(i, true);
        }
    }

    engine::LocalSeconds wallClock = 0;
    std::shared_ptr<StartScene> hub;
};

}  // namespace hub_test
