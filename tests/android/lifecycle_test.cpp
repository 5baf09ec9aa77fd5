// SPDX-License-Identifier: MIT
// The activity's callbacks as the game hears them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hosts/android/Lifecycle.h"

namespace {

using android_host::Action;
using android_host::Event;

struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> actions;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> run(android_host::Lifecycle& l, const std::vector<Event>& events) {
    std::vector<std::string> out;
    for (Event e : events) {
        for (Action a : l.handle(e)) {
            out.push_back(android_host::actionName(a));
        }
    }
    return out;
}

const std::vector<Event> kOpen = {Event::Start, Event::Resume, Event::WindowCreated};

std::vector<Event> opened(std::vector<Event> more) {
    std::vector<Event> all = kOpen;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

class LifecycleTable : public ::testing::TestWithParam<Case> {};

TEST_P(LifecycleTable, Actions) {
    android_host::Lifecycle l;
    EXPECT_EQ(run(l, GetParam().events), GetParam().actions);
}

const std::vector<std::string> kLaunch = {"MakeSurface", "Launch", "StartFrames"};

std::vector<std::string> launchThen(std::vector<std::string> more) {
    std::vector<std::string> all = kLaunch;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Android, LifecycleTable,
    ::testing::Values(
        Case{"LaunchesWhenResumedWithAWindow", kOpen, kLaunch},
        Case{"WindowFirstThenResume",
             {Event::Start, Event::WindowCreated, Event::Resume},
             {"MakeSurface", "Launch", "StartFrames"}},
        Case{"NoWindowNoLaunch", {Event::Start, Event::Resume, Event::Pause}, {}},
        // Home: pause, then the window goes. One background entry, while the surface is there.
        Case{"HomeGoesToTheBackgroundOnce",
             opened({Event::Pause, Event::WindowDestroyed, Event::Stop}),
             launchThen({"StopFrames", "EnterBackground", "DropSurface"})},
        Case{"BackFromHomeComesToTheForegroundOnce",
             opened({Event::Pause, Event::WindowDestroyed, Event::Stop, Event::Start, Event::Resume,
                     Event::WindowCreated}),
             launchThen({"StopFrames", "EnterBackground", "DropSurface", "MakeSurface",
                         "EnterForeground", "StartFrames"})},
        // An overlay takes the focus without a pause: the game is away until it is back.
        Case{"AFocusLostIsABackgroundEntry",
             opened({Event::FocusLost, Event::FocusLost, Event::FocusGained}),
             launchThen({"StopFrames", "EnterBackground", "EnterForeground", "StartFrames"})},
        // The screensaver: the focus goes, then the pause; back only with both.
        Case{"ScreensaverThenBackWaitsForTheFocus",
             opened({Event::FocusLost, Event::Pause, Event::Resume, Event::FocusGained}),
             launchThen({"StopFrames", "EnterBackground", "EnterForeground", "StartFrames"})},
        Case{"NoLaunchWithoutTheFocus",
             {Event::Start, Event::FocusLost, Event::Resume, Event::WindowCreated},
             {"MakeSurface"}},
        // A dialog over the game: paused with the window kept.
        Case{"PausedWithTheWindowKept", opened({Event::Pause, Event::Resume}),
             launchThen({"StopFrames", "EnterBackground", "EnterForeground", "StartFrames"})},
        Case{"WindowLostWhileResumed", opened({Event::WindowDestroyed, Event::WindowCreated}),
             launchThen({"StopFrames", "EnterBackground", "DropSurface", "MakeSurface",
                         "EnterForeground", "StartFrames"})},
        Case{"Resized", opened({Event::WindowResized}), launchThen({"Resize"})},
        Case{"ResizeWithoutAWindowIsIgnored", {Event::Start, Event::WindowResized}, {}},
        Case{"ContextLostRemakesIt", opened({Event::ContextLost}), launchThen({"RemakeContext"})},
        Case{"DestroyWhileRunningEndsTheGame", opened({Event::Destroy}),
             launchThen({"StopFrames", "DropSurface", "EndGame"})},
        Case{"DestroyAfterTheBackgroundEndsTheGame",
             opened({Event::Pause, Event::WindowDestroyed, Event::Stop, Event::Destroy}),
             launchThen({"StopFrames", "EnterBackground", "DropSurface", "EndGame"})},
        Case{"DestroyBeforeLaunchEndsNothing", {Event::Start, Event::Destroy}, {}},
        Case{"NothingAfterDestroy", opened({Event::Destroy, Event::Resume, Event::WindowCreated}),
             launchThen({"StopFrames", "DropSurface", "EndGame"})},
        Case{"RepeatedPausesAreOneBackground", opened({Event::Pause, Event::Pause, Event::Stop}),
             launchThen({"StopFrames", "EnterBackground"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, RunsOnlyResumedWithAWindow) {
    android_host::Lifecycle l;
    run(l, kOpen);
    EXPECT_TRUE(l.running());
    l.handle(Event::Pause);
    EXPECT_FALSE(l.running());
    EXPECT_TRUE(l.hasWindow());
    l.handle(Event::Resume);
    EXPECT_TRUE(l.running());
    l.handle(Event::Destroy);
    EXPECT_FALSE(l.running());
    EXPECT_TRUE(l.destroyed());
}

}  // namespace
