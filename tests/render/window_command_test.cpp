// SPDX-License-Identifier: MIT
// The `tavenor` command in a window: under an X server of the test's own (Xvfb), and with
// no display at all, where SDL draws offscreen.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/sdl/PngFiles.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "render/GLTest.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using test_support::Child;
using test_support::Finished;
using test_support::readLine;
using test_support::run;
using test_support::spawn;
using test_support::wait;
using test_support::Xvfb;

class WindowCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tavenor-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // Reads the child's stderr up to its first counter line, which comes after a second of
    // frames; returns what it read.
    static std::string readUntilStats(const Child& c) {
        std::string seen, line;
        while (readLine(c.err, line)) {
            seen += line + "\n";
            if (line.rfind("stats:", 0) == 0) {
                break;
            }
        }
        return seen;
    }
    // The first dump of a fresh headless run on the same store: what the last run saved.
    std::string dumpOfTheNextRun() {
        Finished after = run({"--headless", "--scene", "title", "--store", path("save.db"),
                              "--dump-at", "0", "--dump-file", path("after.jsonl")},
                             "");
        EXPECT_EQ(after.status, 0) << after.err;
        std::ifstream in(path("after.jsonl"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dir;
};

engine::gl::Pixels readPicture(const std::string& file) {
    engine::gl::Pixels p;
    std::string error;
    EXPECT_TRUE(engine::readPng(file, p, error)) << file << ": " << error;
    return p;
}

// The battle's loading cover one second in: the same picture from a window under X and from
// the offscreen driver, and not an empty one.
TEST_F(WindowCommandTest, ScreenshotsAgreeUnderXvfbAndWithoutADisplay) {
    Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    for (auto [display, name] :
         {std::pair{x.display(), "x.png"}, std::pair{std::string(), "off.png"}}) {
        Finished f = run({"--scene", "battle", "--store", path("save.db"), "--mute", "--run-for",
                          "1.05", "--screenshot-at", "1=" + path(name)},
                         display);
        ASSERT_EQ(f.status, 0) << f.err;
    }
    engine::gl::Pixels a = readPicture(path("x.png"));
    engine::gl::Pixels b = readPicture(path("off.png"));
    ASSERT_EQ(a.width, 1280);
    ASSERT_EQ(a.height, 720);
    ASSERT_EQ(b.width, a.width);
    ASSERT_EQ(b.height, a.height);
    int worst = 0;
    long lit = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            worst = std::max(worst, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        }
        lit += a.rgba[i] + a.rgba[i + 1] + a.rgba[i + 2] > 60;
    }
    EXPECT_LE(worst, 1);
    EXPECT_GT(lit, static_cast<long>(a.width) * a.height / 2);
}

// Where no session bus runs, a start under X does not have the bus library launch one: a
// dbus-launch first in PATH would leave its mark.
TEST_F(WindowCommandTest, AStartWithoutASessionBusLaunchesNone) {
    Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "run");
    {
        std::ofstream launcher(dir / "bin" / "dbus-launch");
        launcher << "#!/bin/sh\ntouch '" << path("launched") << "'\nexit 1\n";
    }
    fs::permissions(dir / "bin" / "dbus-launch", fs::perms::owner_all);
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"PATH", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    ::setenv("PATH", ((dir / "bin").string() + ":" + saved[0].value.value_or("/usr/bin")).c_str(),
             1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", path("run").c_str(), 1);  // no bus socket in it
    Finished f = run({"--scene", "title", "--store", path("save.db"), "--mute", "--run-for", "0.2"},
                     x.display());
    for (const Saved& s : saved) {
        s.value ? ::setenv(s.name, s.value->c_str(), 1) : ::unsetenv(s.name);
    }
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_FALSE(fs::exists(path("launched")));
}

TEST_F(WindowCommandTest, WindowSizeSetsTheFrameAndStatsCountDrawCalls) {
    Finished f =
        run({"--scene", "battle", "--store", path("save.db"), "--mute", "--stats", "--window",
             "1024x768", "--run-for", "0.5", "--screenshot-at", "0.5=" + path("small.png")},
            "");
    ASSERT_EQ(f.status, 0) << f.err;
    engine::gl::Pixels p = readPicture(path("small.png"));
    EXPECT_EQ(p.width, 1024);
    EXPECT_EQ(p.height, 768);
    EXPECT_NE(f.err.find("draw calls"), std::string::npos) << f.err;
}

// TAVENOR_SCALE_ONCE=1 reaches the renderer: the hub at 1920 x 1080 comes out close to the
// frame drawn at that size, and not the very same (text is rasterised at the design size).
TEST_F(WindowCommandTest, ScaleOnceIsTheHostsToAskFor) {
    std::vector<std::string> args = {"--scene",       "hub",       "--store",
                                     path("save.db"), "--mute",    "--window",
                                     "1920x1080",     "--run-for", "3.5"};
    // The same hub both times.
    args.insert(args.end(), {"--seed", "7", "--now", "2026-12-23T10:00:00"});
    auto shot = [&](const std::string& name) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--screenshot-at", "3.4=" + path(name)});
        Finished f = run(a, "");
        EXPECT_EQ(f.status, 0) << f.err;
        return readPicture(path(name));
    };
    engine::gl::Pixels direct = shot("direct.png");
    setenv("TAVENOR_SCALE_ONCE", "1", 1);
    engine::gl::Pixels scaled = shot("scaled.png");
    unsetenv("TAVENOR_SCALE_ONCE");
    ASSERT_EQ(scaled.width, 1920);
    EXPECT_TRUE(scaled.rgba != direct.rgba) << "the option made no difference";
    EXPECT_TRUE(render_test::looksLikeTheDirectDraw(scaled, direct));
}

// Full screen on a bare X server, where no window manager resizes the window.
TEST_F(WindowCommandTest, FullScreenFillsTheScreen) {
    Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    Finished f = run({"--scene", "battle", "--store", path("save.db"), "--mute", "--fullscreen",
                      "--run-for", "0.5", "--screenshot-at", "0.5=" + path("full.png")},
                     x.display());
    ASSERT_EQ(f.status, 0) << f.err;
    engine::gl::Pixels p = readPicture(path("full.png"));
    EXPECT_EQ(p.width, 1920);
    EXPECT_EQ(p.height, 1080);
    // The cover fills the frame to its top right corner.
    const std::uint8_t* corner = &p.rgba[(static_cast<size_t>(5) * p.width + p.width - 5) * 4];
    EXPECT_GT(corner[0] + corner[1] + corner[2], 30);
}

TEST_F(WindowCommandTest, AScreenshotTheRunNeverReachesIsAnError) {
    Finished f = run({"--scene", "battle", "--store", path("save.db"), "--mute", "--run-for",
                      "0.25", "--screenshot-at", "2=" + path("late.png")},
                     "");
    EXPECT_EQ(f.status, 1);
    EXPECT_NE(f.err.find("late.png"), std::string::npos) << f.err;
    EXPECT_FALSE(fs::exists(path("late.png")));
}

// The same script and seed give the same game in a window as without one: keys, dumps and
// the random draws all run on game time.
TEST_F(WindowCommandTest, AScriptedRunMatchesTheHeadlessOne) {
    {
        std::ofstream script(path("keys.txt"));
        script << "6.0 tap ENTER\n6.2 tap DOWN\n";
    }
    for (auto [mode, name] :
         {std::pair{"--headless", "headless.jsonl"}, {"--mute", "window.jsonl"}}) {
        Finished f = run(
            {mode, "--scene", "battle", "--seed", "7", "--store", path(name) + ".db", "--script",
             path("keys.txt"), "--dump-at", "6.5", "--dump-file", path(name), "--run-for", "6.6"},
            "");
        ASSERT_EQ(f.status, 0) << f.err;
    }
    auto text = [this](const std::string& name) {
        std::ifstream in(path(name));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    std::string headless = text("headless.jsonl");
    EXPECT_NE(headless.find("\"mShotCount\":1.0"), std::string::npos);  // the Enter took effect
    EXPECT_EQ(text("window.jsonl"), headless);
}

// Closing the window (SDL turns a termination signal into the same quit request) ends the
// game through the director: the end dump is written and the battle saves as it leaves.
TEST_F(WindowCommandTest, ClosingEndsTheGameAndKeepsWhatItSaved) {
    Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    Child c = spawn({"--scene", "battle", "--store", path("save.db"), "--mute", "--stats",
                     "--dump-at", "end", "--dump-file", path("dump.jsonl")},
                    x.display());
    ASSERT_GT(c.pid, 0);
    std::string seen = readUntilStats(c);
    ::kill(c.pid, SIGTERM);
    Finished f = wait(c, seen);
    ASSERT_EQ(f.status, 0) << f.err;

    std::ifstream dump(path("dump.jsonl"));
    std::string end;
    ASSERT_TRUE(std::getline(dump, end)) << f.err;
    EXPECT_NE(end.find("\"scene\":\"GameScene\""), std::string::npos) << end;

    // A fresh run on the same store finds what the battle wrote on leaving.
    std::string after = dumpOfTheNextRun();
    EXPECT_NE(after.find("\"GameMission\""), std::string::npos) << after;
}

// The battle as a player sees it: at 6 s with a fixed seed, and half a second after Back
// opened its exit box.
TEST_F(WindowCommandTest, BattleFramesMatchTheirReferences) {
    {
        std::ofstream script(path("keys.txt"));
        script << "6.1 tap BACK\n";
    }
    Finished f = run({"--scene", "battle", "--seed", "7", "--store", path("save.db"), "--mute",
                      "--script", path("keys.txt"), "--run-for", "6.6", "--screenshot-at",
                      "6=" + path("battle.png"), "--screenshot-at", "6.5=" + path("exit.png")},
                     "");
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_TRUE(render_test::matchesReference(readPicture(path("battle.png")), "battle_6s"));
    EXPECT_TRUE(render_test::matchesReference(readPicture(path("exit.png")), "battle_exit_box"));
}

// Every screen as a player sees it: the title's menu a second after the splash, the hub
// after its cover (the daily gift given), and each upgrade panel slid in over the battle.
struct ScreenCase {
    const char* reference;
    std::vector<std::string> args;
    const char* script;
    const char* at;
};

class ScreenFrames : public WindowCommandTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenFrames, MatchTheirReferences) {
    const auto& c = GetParam();
    {
        std::ofstream script(path("keys.txt"));
        script << c.script;
    }
    std::vector<std::string> args = {"--store",
                                     path("save.db"),
                                     "--mute",
                                     "--seed",
                                     "7",
                                     "--now",
                                     "2026-12-23T10:00:00",
                                     "--script",
                                     path("keys.txt"),
                                     "--screenshot-at",
                                     std::string(c.at) + "=" + path("f.png")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Finished f = run(args, "");
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_TRUE(render_test::matchesReference(readPicture(path("f.png")), c.reference));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFrames,
    ::testing::Values(
        ScreenCase{"title_menu", {"--run-for", "3.3"}, "", "3.2"},
        ScreenCase{"hub", {"--scene", "hub", "--run-for", "3.1"}, "", "3"},
        ScreenCase{
            "battle_weapon_panel", {"--scene", "battle", "--run-for", "7.6"}, "6 tap UP\n", "7.5"},
        ScreenCase{
            "battle_hero_panel", {"--scene", "battle", "--run-for", "7.6"}, "6 tap LEFT\n", "7.5"},
        ScreenCase{"battle_skin_panel",
                   {"--scene", "battle", "--run-for", "7.6"},
                   "6 tap RIGHT\n",
                   "7.5"}),
    [](const auto& info) { return std::string(info.param.reference); });

// Gold picked up in a battle lives in memory until the battle leaves the stage: closing the
// window mid-battle must still keep it.
TEST_F(WindowCommandTest, ClosingMidBattleKeepsTheGoldOnScreen) {
    {
        auto store = engine::openSqliteStore(path("save.db"));
        store->setInt("GameGold", 5000);
    }
    {
        std::ofstream script(path("keys.txt"));
        script << "5.7 tap DIGIT_1\n";  // automatic fire: coins from 6 s on
    }
    Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    // Dumps go to the pipe the test reads, so it knows when game time has reached 9 s.
    Child c = spawn(
        {"--scene", "battle", "--seed", "7", "--store", path("save.db"), "--mute", "--script",
         path("keys.txt"), "--dump-at", "9", "--dump-at", "end", "--dump-file", "/dev/stderr"},
        x.display());
    ASSERT_GT(c.pid, 0);
    std::string seen, line;
    while (readLine(c.err, line)) {
        seen += line + "\n";
        if (line.rfind("{", 0) == 0) {
            break;
        }
    }
    ::kill(c.pid, SIGTERM);
    Finished f = wait(c, seen);
    ASSERT_EQ(f.status, 0) << f.err;
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(f.err);
    while (std::getline(lines, line)) {
        if (line.rfind("{", 0) == 0) {
            dumps.push_back(nlohmann::json::parse(line));
        }
    }
    ASSERT_EQ(dumps.size(), 2u) << f.err;
    int shown = dumps[1]["state"]["mGold"];
    EXPECT_GT(shown, 4200);  // coins came in after the purchase was stored

    Finished after = run({"--headless", "--scene", "battle", "--store", path("save.db"),
                          "--dump-at", "0", "--dump-file", path("after.jsonl")},
                         "");
    ASSERT_EQ(after.status, 0) << after.err;
    std::ifstream in(path("after.jsonl"));
    ASSERT_TRUE(std::getline(in, line));
    // The coins still flying at the close are the player's too.
    int flying = dumps[1]["state"]["mGoldInFlight"];
    EXPECT_EQ(nlohmann::json::parse(line)["state"]["mGold"], shown + flying);
}

// SIGTERM, SIGINT and SIGHUP end the game through the director: the battle leaves the stage
// and saves, and the status is 0.
class WindowEndSignal : public WindowCommandTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowEndSignal, EndsTheGameWithItsExitSave) {
    Child c = spawn({"--scene", "battle", "--store", path("save.db"), "--mute", "--stats",
                     "--run-for", "100000"},
                    "");
    ASSERT_GT(c.pid, 0);
    std::string seen = readUntilStats(c);
    ::kill(c.pid, GetParam());
    Finished f = wait(c, seen);
    ASSERT_EQ(f.status, 0) << f.err;
    std::string after = dumpOfTheNextRun();
    EXPECT_NE(after.find("\"GameMission\""), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowEndSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });

}  // namespace

namespace {

// A second copy with a window still plays, says that it saves nothing, and leaves the save
// to the copy that holds it.
TEST_F(WindowCommandTest, ASecondCopyOnTheSameSavePlaysWithoutSaving) {
    auto holder = engine::openSqliteStore(path("save.db"));
    holder->setInt("GameGold", 1234);
    Finished f = run({"--scene", "hub", "--store", path("save.db"), "--mute", "--now",
                      "2026-12-23T10:00:00", "--run-for", "3", "--log-file", path("log.txt")},
                     "");
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_NE(f.err.find("tavenor: the save " + path("save.db") +
                         " is in use by another copy of the game: playing without saving\n"),
              std::string::npos)
        << f.err;
    std::ifstream in(path("log.txt"));
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("in use by another copy of the game: playing without saving"),
              std::string::npos)
        << log;
    holder.reset();
    // The hub's first entry and its daily gift were played, not saved.
    auto entries = engine::openSqliteStore(path("save.db"))->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "GameGold");
    EXPECT_EQ(entries[0].value, 1234);
}

}  // namespace
