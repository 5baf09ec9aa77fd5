// SPDX-License-Identifier: MIT
// Starts from the launcher, through the real ANativeActivity_onCreate: the first frames, a
// second start in the same process after a quit, a start that fails, and what reaches the
// system log.
#include "tests/android/glue/GlueFixture.h"

namespace glue_test {
namespace {

TEST_F(Glue, ALaunchRunsFramesOnTheWindow) {
    ActivityDouble& a = launch();
    EXPECT_FALSE(a.finishAsked());
    vsyncs(1);
    uint64_t before = frames();
    vsyncs(30);
    EXPECT_EQ(frames() - before, 30u);
    EXPECT_FALSE(scene().empty());
    EXPECT_FALSE(a.finishAsked());
}

// Quit from the title's exit box, as the player does: the system finishes the activity, the
// process stays cached, and the launcher starts a new activity in it with nothing reset.
TEST_F(Glue, AQuitFromTheTitleThenANewLaunchInTheSameProcessPlays) {
    ActivityDouble& first = launchToMenu();
    first.key(kBack);
    first.key(kCentre);
    vsyncs(2);
    ASSERT_TRUE(first.finishAsked());
    first.focus(false);
    first.pause();
    first.windowDestroyed();
    first.stop();
    first.inputQueueDestroyed();
    first.destroy();
    vsyncs(1);

    ActivityDouble& second = launchToMenu();
    EXPECT_FALSE(second.finishAsked());
    uint64_t before = frames();
    vsyncs(10);
    EXPECT_EQ(frames() - before, 10u);
    EXPECT_TRUE(musicPlays(second));
    second.key(kBack);  // the new game takes keys: the exit box opens
    vsyncs(1);
    ASSERT_NE(title(), nullptr);
    EXPECT_TRUE(title()->mExitBoxShown);
}

// Every line the game logs goes to the system log under one tag.
TEST_F(Glue, TheLogGoesToTheSystemLogUnderTheGamesTag) {
    launchToMenu();
    ASSERT_FALSE(ndk_double::systemLog().empty());
    for (const auto& l : ndk_double::systemLog()) {
        EXPECT_EQ(l.tag, "tavenor") << l.text;
        EXPECT_GE(l.priority, 3) << l.text;  // ANDROID_LOG_DEBUG and up
        EXPECT_LE(l.priority, 6) << l.text;  // up to ANDROID_LOG_ERROR
    }
}

// A start that fails says so on screen and in the log before the activity goes.
TEST_F(Glue, AStartThatFailsShowsOneLineThenFinishes) {
    ndk_double::egl().failWindowSurfaces = true;
    ActivityDouble& a = launch();
    vsyncs(2);
    ASSERT_TRUE(a.finishAsked());
    auto lines = ndk_double::journal().lines();
    auto toast = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("Toast.makeText(NativeActivity#", 0) == 0 &&
               l.find("surface") != std::string::npos;
    });
    ASSERT_NE(toast, lines.end());
    auto shown = std::find_if(toast, lines.end(),
                              [](const std::string& l) { return l.rfind("Toast#", 0) == 0; });
    auto finish = std::find(lines.begin(), lines.end(), "finish");
    ASSERT_NE(shown, lines.end());
    EXPECT_NE(shown->find(".show()"), std::string::npos);
    EXPECT_LT(shown, finish);
    bool logged = false;
    for (const auto& l : ndk_double::systemLog()) {
        logged |= l.priority == 6 && l.text.find("surface") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(ndk_double::journal().starting("Toast.makeText").size(), 1u);
}

}  // namespace
}  // namespace glue_test
