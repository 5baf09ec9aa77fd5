// SPDX-License-Identifier: MIT
// The game in front and away: Home, the screensaver, an overlay that takes the focus, a
// language change. The game runs, plays its music and keeps the screen on only while it is
// in front with the focus.
#include <cstdio>

#include "hub/StartScene.h"
#include "tests/android/glue/GlueFixture.h"
#include "tests/support/StateOf.h"

namespace glue_test {
namespace {

enum class Do { Start, Resume, Pause, Stop, Focus, Unfocus, Window, WindowGone, Config, LowMemory };

void apply(ActivityDouble& a, Do d) {
    switch (d) {
        case Do::Start:
            return a.start();
        case Do::Resume:
            return a.resume();
        case Do::Pause:
            return a.pause();
        case Do::Stop:
            return a.stop();
        case Do::Focus:
            return a.focus(true);
        case Do::Unfocus:
            return a.focus(false);
        case Do::Window:
            return a.windowCreated(kWidth, kHeight);
        case Do::WindowGone:
            return a.windowDestroyed();
        case Do::Config:
            return a.configurationChanged();
        case Do::LowMemory:
            return a.lowMemory();
    }
}

struct AwayCase {
    const char* name;
    std::vector<Do> steps;
    bool inFront;  // the game runs, its music plays, the screen stays on
};

void PrintTo(const AwayCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<Do> kHome = {Do::Unfocus, Do::Pause, Do::WindowGone, Do::Stop};
const std::vector<Do> kBackHome = {Do::Start, Do::Resume, Do::Window, Do::Focus};

std::vector<Do> join(std::vector<Do> a, const std::vector<Do>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Away : public Glue, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(Away, TheGameRunsAndPlaysOnlyInFront) {
    ActivityDouble& a = launchToMenu();
    ASSERT_TRUE(musicPlays(a));
    ASSERT_TRUE(screenKeptOn(a));
    const std::string scene = Glue::scene();
    for (Do d : GetParam().steps) {
        apply(a, d);
    }
    vsyncs(1);  // the first vsync after a return has no time before it
    uint64_t before = frames();
    vsyncs(10);
    const bool inFront = GetParam().inFront;
    EXPECT_EQ(frames() - before, inFront ? 10u : 0u);
    EXPECT_EQ(musicPlays(a), inFront);
    EXPECT_EQ(screenKeptOn(a), inFront);
    EXPECT_FALSE(a.finishAsked());
    EXPECT_EQ(Glue::scene(), scene);
    // The same player goes on where it was: paused and started again, never made anew.
    EXPECT_EQ(a.jni().players().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Glue, Away,
    ::testing::Values(
        AwayCase{"home", kHome, false}, AwayCase{"home_and_back", join(kHome, kBackHome), true},
        AwayCase{"home_and_back_window_before_resume",
                 join(kHome, {Do::Start, Do::Window, Do::Resume, Do::Focus}), true},
        AwayCase{"screensaver", {Do::Unfocus, Do::Pause}, false},
        AwayCase{"screensaver_ends", {Do::Unfocus, Do::Pause, Do::Resume, Do::Focus}, true},
        AwayCase{"overlay_takes_the_focus", {Do::Unfocus}, false},
        AwayCase{"overlay_gone", {Do::Unfocus, Do::Focus}, true},
        AwayCase{"locale_change", {Do::Config}, true},
        AwayCase{"low_memory", {Do::LowMemory}, true}),
    [](const auto& info) { return std::string(info.param.name); });

int journalCount(const std::string& what) {
    int n = 0;
    for (const std::string& l : ndk_double::journal().lines()) {
        n += l.find(what) != std::string::npos ? 1 : 0;
    }
    return n;
}

// The music asks for the audio focus as a game's before it starts, gives it back while
// away and asks again on return: with a focus request from API 26 on, the stream's below.
TEST_F(Glue, TheMusicHoldsTheAudioFocusWhileInFront) {
    for (int sdk : {34, 24}) {
        SCOPED_TRACE(sdk);
        ndk_double::resetDoubles();
        ActivityDouble& a = launch(kWidth, kHeight, sdk);
        vsyncs(1);
        EXPECT_EQ(journalCount(".requestAudioFocus("), 1);
        // The player and the focus request are a game's music.
        const int attributes = sdk >= 26 ? 2 : 1;
        EXPECT_EQ(journalCount(".setAudioAttributes(AudioAttributes#"), attributes);
        EXPECT_EQ(journalCount(".setUsage(14)"), attributes);       // USAGE_GAME
        EXPECT_EQ(journalCount(".setContentType(2)"), attributes);  // CONTENT_TYPE_MUSIC
        if (sdk < 26) {
            // The listener, STREAM_MUSIC, GAIN.
            EXPECT_EQ(journalCount(".requestAudioFocus(AudioFocusListener#"), 1);
            EXPECT_EQ(journalCount(",3,1)"), 1);
        }
        auto lines = ndk_double::journal().lines();
        auto request = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find(".requestAudioFocus(") != std::string::npos;
        });
        auto start = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("MediaPlayer#", 0) == 0 && l.find(".start()") != std::string::npos;
        });
        EXPECT_LT(request, start);
        for (Do d : kHome) {
            apply(a, d);
        }
        EXPECT_EQ(journalCount(".abandonAudioFocus"), 1);
        for (Do d : kBackHome) {
            apply(a, d);
        }
        EXPECT_EQ(journalCount(".requestAudioFocus("), 2);
        EXPECT_TRUE(musicPlays(a));
        a.destroy();
        vsyncs(1);
    }
}

// What the last low memory's log line says was freed.
struct Freed {
    int pictures = -1, decoded = -1, lines = -1;
    size_t textureKiB = 0;
};
Freed lastFreed() {
    Freed f;
    for (const auto& l : ndk_double::systemLog()) {
        std::sscanf(l.text.c_str(),
                    "main: low memory: freed %d pictures not on screen, %d decoded ahead, %d "
                    "lines of text; %zu KiB of textures",
                    &f.pictures, &f.decoded, &f.lines, &f.textureKiB);
    }
    return f;
}

bool hubShown() {
    auto& d = engine::director();
    auto* hub = dynamic_cast<StartScene*>(d.getRunningScene());
    return hub && !d.getTransition() && !testing_support::flagOf(*hub, "mLoading");
}

// Low memory drops what is made again when needed: the pictures not on screen (the splash,
// gone from the title's menu) and the lines of text, and says so. The screen on show draws
// the same from what is kept, its text made again.
TEST_F(Glue, LowMemoryDropsWhatIsMadeAgain) {
    ActivityDouble& a = launchToMenu();
    ndk_double::egl().keepFrames = true;
    vsyncs(1);
    const std::vector<uint8_t> still = ndk_double::egl().shown;
    vsyncs(1);
    ASSERT_EQ(ndk_double::egl().shown, still) << "the menu does not stand still";
    a.lowMemory();
    Freed menu = lastFreed();
    EXPECT_GT(menu.pictures, 0);
    EXPECT_GE(menu.decoded, 0);
    EXPECT_GT(menu.textureKiB, 0u);
    uint64_t before = frames();
    vsyncs(1);
    EXPECT_EQ(frames() - before, 1u);
    EXPECT_TRUE(ndk_double::egl().shown == still) << "the frame after differs";
    ndk_double::egl().keepFrames = false;

    // The hub draws lines of text (this machine has no system font for them: their lines
    // are held empty, and made again all the same). Each frame makes again those dropped.
    a.key(kCentre);
    for (int i = 0; i < 1200 && !hubShown(); ++i) {
        vsyncs(1);
    }
    ASSERT_TRUE(hubShown());
    vsyncs(2);
    a.lowMemory();
    Freed hub = lastFreed();
    EXPECT_GT(hub.lines, 0);
    vsyncs(1);
    a.lowMemory();  // only what that one frame drew was made again
    EXPECT_GT(lastFreed().lines, 0);
    EXPECT_LE(lastFreed().lines, hub.lines);
    before = frames();
    vsyncs(5);
    EXPECT_EQ(frames() - before, 5u);
    EXPECT_FALSE(a.finishAsked());
}

// A language change keeps the activity and the game as they are, and the log tells it.
TEST_F(Glue, ALanguageChangeIsLoggedAndNothingElse) {
    ActivityDouble& a = launchToMenu();
    const std::string before = scene();
    ndk_double::deviceConfiguration() = AConfiguration{"fr", "FR", 320};
    a.configurationChanged();
    bool logged = false;
    for (const auto& l : ndk_double::systemLog()) {
        logged |= l.text.find("fr-FR") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(scene(), before);
    EXPECT_TRUE(musicPlays(a));
}

}  // namespace
}  // namespace glue_test
