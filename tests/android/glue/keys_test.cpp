// SPDX-License-Identifier: MIT
// Keys reach the game only while it is in front: those that came while it was away are
// dropped, not acted on when it comes back.
#include "tests/android/glue/GlueFixture.h"

namespace glue_test {
namespace {

struct KeysCase {
    const char* name;
    std::function<void(ActivityDouble&)> away;
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

class KeysAway : public Glue, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeysAway, AreDroppedNotActedOnAtTheReturn) {
    ActivityDouble& a = launchToMenu();
    GetParam().away(a);
    vsyncs(5);
    ASSERT_NE(title(), nullptr);
    EXPECT_FALSE(title()->mExitBoxShown);
    a.key(kBack);  // and the keys after the return act
    vsyncs(1);
    EXPECT_TRUE(title()->mExitBoxShown);
}

INSTANTIATE_TEST_SUITE_P(
    Glue, KeysAway,
    ::testing::Values(KeysCase{"under_an_overlay",
                               [](ActivityDouble& a) {
                                   a.focus(false);
                                   a.key(kBack);
                                   a.focus(true);
                               }},
                      KeysCase{"queued_before_home",
                               [](ActivityDouble& a) {
                                   a.key(kBack);  // no frame between the key and Home
                                   a.focus(false);
                                   a.pause();
                                   a.windowDestroyed();
                                   a.stop();
                                   a.start();
                                   a.resume();
                                   a.windowCreated(kWidth, kHeight);
                                   a.focus(true);
                               }},
                      KeysCase{"while_paused_with_the_window",
                               [](ActivityDouble& a) {
                                   a.pause();
                                   a.key(kBack);
                                   a.resume();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A key the game does not know (volume) stays the system's; Back is always the game's.
TEST_F(Glue, BackIsTheGamesAndVolumeTheSystems) {
    ActivityDouble& a = launchToMenu();
    ndk_double::journal().clear();
    a.key(kBack);
    a.key(AKEYCODE_VOLUME_UP);
    EXPECT_EQ(ndk_double::journal().starting("finishEvent"),
              (std::vector<std::string>{"finishEvent 4 handled", "finishEvent 4 handled",
                                        "finishEvent 24 unhandled", "finishEvent 24 unhandled"}));
}

}  // namespace
}  // namespace glue_test
