// SPDX-License-Identifier: MIT
// Another app taking the audio focus: the music pauses, and goes on where it was when the
// focus comes back, unless the game is away by then.
#include "tests/android/glue/GlueFixture.h"

namespace glue_test {
namespace {

// AudioManager's focus changes.
constexpr int kGain = 1;
constexpr int kLoss = -1;
constexpr int kLossTransient = -2;
constexpr int kLossCanDuck = -3;
constexpr int kHome = 100, kBack = 101, kDestroy = 102;  // what the system does meanwhile

struct FocusCase {
    const char* name;
    std::vector<int> steps;  // focus changes, or kHome / kBack / kDestroy
    bool plays;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

class Focus : public Glue, public ::testing::WithParamInterface<std::tuple<FocusCase, int>> {};

TEST_P(Focus, TheMusicFollowsTheFocusAndTheGame) {
    const auto& [c, sdk] = GetParam();
    ActivityDouble& a = launch(kWidth, kHeight, sdk);
    vsyncs(1);
    ASSERT_TRUE(musicPlays(a));
    const size_t started = ndk_double::journal().lines().size();
    for (int step : c.steps) {
        if (step == kHome) {
            home(a);
        } else if (step == kBack) {
            back(a);
        } else if (step == kDestroy) {
            a.destroy();
        } else {
            a.jni().changeAudioFocus(step);
        }
        vsyncs(1);
    }
    EXPECT_EQ(musicPlays(a), c.plays);
    // Where it was: the one player, only paused and started again since it first started.
    EXPECT_EQ(a.jni().players().size(), 1u);
    const auto& lines = ndk_double::journal().lines();
    for (size_t i = started; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind("MediaPlayer#", 0) == 0 && !a.destroyed()) {
            EXPECT_TRUE(l.find(".pause()") != std::string::npos ||
                        l.find(".start()") != std::string::npos ||
                        l.find(".isPlaying()") != std::string::npos)
                << l;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Glue, Focus,
    ::testing::Combine(
        ::testing::Values(
            FocusCase{"lost", {kLoss}, false},
            FocusCase{"lost_for_a_while", {kLossTransient}, false},
            FocusCase{"lost_to_a_sound_that_ducks", {kLossCanDuck}, false},
            FocusCase{"given_back", {kLossTransient, kGain}, true},
            FocusCase{"given_back_twice", {kLossTransient, kGain, kLossCanDuck, kGain}, true},
            FocusCase{"gained_without_a_loss", {kGain}, true},
            FocusCase{"lost_then_home_then_given_back", {kLossTransient, kHome, kGain}, false},
            FocusCase{
                "lost_then_home_given_back_and_back", {kLossTransient, kHome, kGain, kBack}, true},
            FocusCase{"home_then_lost_and_given_back", {kHome, kLoss, kGain}, false},
            FocusCase{"home_lost_and_back", {kHome, kLoss, kBack}, true},
            // Lost for good in front: the return from away asks for it again.
            FocusCase{"lost_in_front_home_and_back", {kLoss, kHome, kBack}, true},
            FocusCase{"given_back_after_destroy", {kLossTransient, kDestroy, kGain}, false}),
        ::testing::Values(34, 24)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_api" +
               std::to_string(std::get<1>(info.param));
    });

// The request names the package's listener, whose native method the glue registered; the
// focus is given back with it while away.
TEST_F(Glue, TheFocusIsAskedWithThePackagesListener) {
    for (int sdk : {34, 24}) {
        SCOPED_TRACE(sdk);
        ndk_double::resetDoubles();
        ActivityDouble& a = launch(kWidth, kHeight, sdk);
        vsyncs(1);
        ndk_double::ObjectDouble* l = a.jni().focusListener();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->cls, "org/tavenor/game/AudioFocusListener");
        EXPECT_EQ(ndk_double::journal().starting("RegisterNatives").size(), 1u);
        home(a);
        EXPECT_EQ(a.jni().focusListener(), nullptr);
        back(a);
        EXPECT_EQ(a.jni().focusListener(), l);  // the same listener asks again
        a.destroy();
        vsyncs(1);
    }
}

// A package built without its code still plays, and says what it cannot do.
TEST_F(Glue, WithoutTheListenerTheMusicStillPlays) {
    ActivityDouble& a = make(34, [](ActivityDouble& d) { d.jni().setPackageHasCode(false); });
    a.start();
    a.resume();
    a.windowCreated(kWidth, kHeight);
    a.focus(true);
    vsyncs(1);
    EXPECT_TRUE(musicPlays(a));
    EXPECT_EQ(a.jni().focusListener(), nullptr);
    bool warned = false;
    for (const auto& line : ndk_double::systemLog()) {
        warned |= line.text.find("no audio focus listener") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace glue_test
