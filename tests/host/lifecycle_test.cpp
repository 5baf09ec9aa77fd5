// SPDX-License-Identifier: MIT
// What a game killed by the system keeps, and how the termination signals end it: the real
// `tavenor` binary, then a second run that reads the store back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/sqlite/SqliteStore.h"
#include "support/GameCommand.h"
#include "support/ReadFile.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of its stdout
};

// Starts `tavenor --headless --store DIR/save.db ARGS...`, stdout to a pipe, stderr to a file.
Child spawn(const fs::path& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all = test_support::gameCommand();
    all.insert(all.end(), {"--headless", "--store", (dir / "save.db").string()});
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string err = (dir / "err.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Child c;
    if (posix_spawnp(&c.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        c.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    c.out = fds[0];
    return c;
}

// Reads one line of the child's stdout; false at its end.
bool readLine(int fd, std::string& line) {
    line.clear();
    char ch;
    while (read(fd, &ch, 1) == 1) {
        if (ch == '\n') {
            return true;
        }
        line += ch;
    }
    return !line.empty();
}

struct Finished {
    int status = -1;  // as waitpid gives it
    std::vector<nlohmann::json> dumps;
};

Finished wait(Child c) {
    Finished f;
    std::string line;
    while (readLine(c.out, line)) {
        f.dumps.push_back(nlohmann::json::parse(line));
    }
    close(c.out);
    waitpid(c.pid, &f.status, 0);
    return f;
}

Finished run(const fs::path& dir, const std::vector<std::string>& args) {
    return wait(spawn(dir, args));
}

using test_support::readAll;

bool endedNormally(const Finished& f) {
    return WIFEXITED(f.status) && WEXITSTATUS(f.status) == 0;
}

bool killed(const Finished& f) {
    return WIFSIGNALED(f.status) && WTERMSIG(f.status) == SIGKILL;
}

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps runs of several checkouts on one machine apart.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::path(::testing::TempDir()) /
              ("tavenor-life-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void writeScript(const std::string& text) { std::ofstream(dir / "keys.txt") << text; }
    // Progress stored before the run, as an earlier session would have left it.
    void store(int gold, float durability) {
        auto s = engine::openSqliteStore((dir / "save.db").string());
        s->setInt("GameGold", gold);
        s->setFloat("Durability", durability);
    }
    // A second run that only reads: the store as the next launch finds it.
    nlohmann::json reopen() {
        Finished f = run(dir, {"--run-for", "0", "--dump-at", "0"});
        EXPECT_TRUE(endedNormally(f)) << readAll(dir / "err.txt");
        return f.dumps.empty() ? nlohmann::json::object() : f.dumps[0]["store"];
    }
    static double value(const nlohmann::json& store, const char* key) {
        if (!store.contains(key)) {
            return -1;
        }
        const auto& v = store[key]["value"];
        return v.is_boolean() ? v.get<bool>() : v.get<double>();
    }

    fs::path dir;
};

// Cannon shots from the end of the cover on, every 0.6 s for a while.
std::string shots() {
    std::ostringstream out;
    for (double t = 5.6; t < 12; t += 0.6) {
        out << t << " tap ENTER\n";
    }
    return out.str();
}

// The background saves the battle, with the gold of the coins still flying; a kill after it
// loses nothing.
TEST_F(Lifecycle, AKillInTheBackgroundKeepsTheBattlesGoldMissionAndDurability) {
    // A first run finds a moment with coins in the air (the seed fixes the battle).
    writeScript(shots());
    std::vector<std::string> probe = {"--scene", "battle",   "--seed",
                                      "7",       "--script", (dir / "keys.txt").string()};
    for (int i = 0; i < 60; ++i) {
        probe.push_back("--dump-at");
        probe.push_back(std::to_string(6.05 + 0.1 * i));
    }
    Finished first = run(dir, probe);
    ASSERT_TRUE(endedNormally(first)) << readAll(dir / "err.txt");
    // A coin flies for 1 s, so one that starts after a dump is still in the air 0.05 s on.
    std::string when, kill;
    for (const auto& d : first.dumps) {
        if (d["state"]["mGoldInFlight"].get<int>() > 0) {
            when = std::to_string(d["t"].get<double>() + 0.05);
            kill = std::to_string(d["t"].get<double>() + 0.5);
            break;
        }
    }
    ASSERT_FALSE(when.empty()) << "no coin flew";
    fs::remove(dir / "save.db");

    writeScript(shots() + when + " background\n" + kill + " kill\n");
    // Later events never come: the kill is the end.
    Finished killedRun = run(dir, {"--scene", "battle", "--seed", "7", "--script",
                                   (dir / "keys.txt").string(), "--dump-at", when});
    ASSERT_TRUE(killed(killedRun)) << killedRun.status << readAll(dir / "err.txt");
    ASSERT_EQ(killedRun.dumps.size(), 1u);
    const auto& state = killedRun.dumps[0]["state"];
    ASSERT_GT(state["mGoldInFlight"].get<int>(), 0);
    ASSERT_LT(state["mDurability"].get<double>(), 100);

    nlohmann::json kept = reopen();
    EXPECT_EQ(value(kept, "GameGold"),
              state["mGold"].get<int>() + state["mGoldInFlight"].get<int>());
    EXPECT_FLOAT_EQ(value(kept, "Durability"), state["mDurability"].get<float>());
    EXPECT_EQ(value(kept, "GameMission"), state["mMission"].get<int>());
}

// A repair is paid and done in one write: the kill right after it keeps both.
TEST_F(Lifecycle, AKillRightAfterARepairKeepsTheRepairedCannon) {
    store(1000, 50);
    writeScript("5.6 tap DOWN\n5.7 kill\n");
    Finished f = run(dir, {"--scene", "battle", "--script", (dir / "keys.txt").string()});
    ASSERT_TRUE(killed(f)) << readAll(dir / "err.txt");
    nlohmann::json kept = reopen();
    EXPECT_EQ(value(kept, "GameGold"), 750);
    EXPECT_EQ(value(kept, "Durability"), 100);
}

// A hero bought in the battle's hero panel: the kill right after keeps the hero and the price.
TEST_F(Lifecycle, AKillRightAfterAPurchaseKeepsTheHeroAndThePrice) {
    store(3000, 100);
    writeScript(
        "5.6 tap LEFT     # the hero panel slides in for 1 s\n"
        "6.8 tap ENTER    # hero 0 is locked: the box\n"
        "7.0 tap ENTER    # buy\n"
        "7.1 kill\n");
    Finished f = run(dir, {"--scene", "battle", "--script", (dir / "keys.txt").string()});
    ASSERT_TRUE(killed(f)) << readAll(dir / "err.txt");
    nlohmann::json kept = reopen();
    EXPECT_EQ(value(kept, "GameGold"), 500);
    EXPECT_EQ(value(kept, "HeroState_0"), 1);
}

// In the background the clock goes on and no frame runs; the foreground resumes the frames.
TEST_F(Lifecycle, NoFrameRunsInTheBackground) {
    writeScript("2 background\n5 foreground\n");
    Finished f = run(dir, {"--scene", "battle", "--script", (dir / "keys.txt").string(),
                           "--dump-at", "4", "--dump-at", "6"});
    ASSERT_TRUE(endedNormally(f)) << readAll(dir / "err.txt");
    ASSERT_EQ(f.dumps.size(), 2u);
    EXPECT_NEAR(f.dumps[0]["frame"].get<int>(), 120, 1);  // frozen since 2 s
    EXPECT_NEAR(f.dumps[1]["frame"].get<int>(), 180, 1);  // 3 s of clock were background
    // The battle's clock did not count down in the background either.
    EXPECT_EQ(f.dumps[1]["state"]["mLoading"], true);  // the 5.5 s cover is still up
}

// An end signal at the start, before the save opens, ends the game as any other end: no
// killed process and no save left half open. The start waits at that point for the test.
TEST_F(Lifecycle, AnEndSignalBeforeTheSaveOpensEndsTheGameNormally) {
    store(300, 80);
    int hold[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, hold), 0);
    ASSERT_EQ(fcntl(hold[1], F_SETFD, 0), 0);  // the child's end is inherited
    setenv("TAVENOR_TEST_HOLD_FD", std::to_string(hold[1]).c_str(), 1);
    Child c = spawn(dir, {"--run-for", "60", "--dump-at", "end"});
    unsetenv("TAVENOR_TEST_HOLD_FD");
    close(hold[1]);
    ASSERT_GT(c.pid, 0);
    char byte = 0;
    const bool held = read(hold[0], &byte, 1) == 1;
    // Pending before the start goes on, so it is handled before the save opens.
    ::kill(c.pid, SIGTERM);
    send(hold[0], &byte, 1, MSG_NOSIGNAL);
    close(hold[0]);
    Finished f = wait(c);
    ASSERT_TRUE(held) << "the start never reached its hold: " << readAll(dir / "err.txt");
    EXPECT_TRUE(endedNormally(f)) << f.status << readAll(dir / "err.txt");
    ASSERT_EQ(f.dumps.size(), 1u);
    EXPECT_EQ(f.dumps[0]["frame"], 0) << "it ended before its first frame";
    EXPECT_EQ(value(reopen(), "GameGold"), 300);
}

// The termination signals end the game through the director: the battle leaves the stage
// and saves, and the process ends with status 0.
class EndSignal : public Lifecycle, public ::testing::WithParamInterface<int> {};

TEST_P(EndSignal, EndsTheGameWithItsExitSave) {
    writeScript(shots());
    Child c = spawn(dir, {"--scene", "battle", "--seed", "7", "--script",
                          (dir / "keys.txt").string(), "--run-for", "100000", "--dump-at", "8"});
    ASSERT_GT(c.pid, 0);
    std::string line;
    ASSERT_TRUE(readLine(c.out, line)) << readAll(dir / "err.txt");
    const auto state = nlohmann::json::parse(line)["state"];
    ASSERT_LT(state["mDurability"].get<double>(), 100);
    ::kill(c.pid, GetParam());
    Finished f = wait(c);
    EXPECT_TRUE(endedNormally(f)) << f.status << readAll(dir / "err.txt");
    nlohmann::json kept = reopen();
    EXPECT_GE(value(kept, "GameGold"), 200);
    EXPECT_LT(value(kept, "Durability"), state["mDurability"].get<double>() + 1e-3);
    EXPECT_GE(value(kept, "Durability"), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });

}  // namespace
