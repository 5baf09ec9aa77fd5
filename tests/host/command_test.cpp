// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/sqlite/SqliteStore.h"
#include "support/ReadFile.h"

namespace {
namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string out;
};

// Runs the real `tavenor` binary, from `cwd` when given; stderr goes to a file next to the store.
RunResult tavenor(const std::string& args, const fs::path& dir, const fs::path& cwd = {}) {
    std::string cmd = (cwd.empty() ? std::string() : "cd '" + cwd.string() + "' && ") +
                      std::string(TAVENOR_BINARY) + " --headless --store " +
                      (dir / "save.db").string() + " " + args + " 2>" + (dir / "err.txt").string();
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        return r;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
        r.out.append(buf, n);
    }
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

using test_support::readAll;

class Command : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("tavenor-cmd-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(Command, OneDumpOfTheFirstSceneAfterTheFrameAtTheTime) {
    RunResult r = tavenor("--run-for 3 --dump-at 2.5", dir);
    ASSERT_EQ(r.status, 0) << readAll(dir / "err.txt");
    std::istringstream lines(r.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        auto dump = nlohmann::json::parse(line);
        EXPECT_EQ(dump["frame"], 150);  // the first frame at or after 2.5 s
        EXPECT_DOUBLE_EQ(dump["t"].get<double>(), 2.5);
        EXPECT_TRUE(dump["scene"].is_string());
        EXPECT_EQ(dump["tree"]["class"], dump["scene"]);
        EXPECT_TRUE(dump["store"].is_object());
        EXPECT_TRUE(dump["state"].is_object());
        ++count;
    }
    EXPECT_EQ(count, 1);
}

TEST_F(Command, LogGoesToTheLogFileWithTheStartLine) {
    RunResult r = tavenor("--run-for 0.1 --log-file " + (dir / "log.txt").string(), dir);
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(readAll(dir / "log.txt").find("Tavenor"), std::string::npos);
    EXPECT_EQ(readAll(dir / "err.txt"), "");
}

TEST_F(Command, BadScriptExitsWithTwoAndTheLine) {
    std::ofstream(dir / "s.txt") << "5.6 tap BACK\n6 jump ENTER\n";
    RunResult r = tavenor("--script " + (dir / "s.txt").string(), dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(readAll(dir / "err.txt"),
              "script:2: unknown action 'jump' (press, release, tap, background, foreground or "
              "kill)\n");
}

TEST_F(Command, HelpNamesTheLifecycleLinesOfAScript) {
    RunResult r = tavenor("--help", dir);
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("SECONDS background|foreground"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("SECONDS kill"), std::string::npos) << r.out;
}

TEST_F(Command, BadArgumentsExitWithTwo) {
    EXPECT_EQ(tavenor("--run-for never", dir).status, 2);
    EXPECT_EQ(tavenor("--scene nowhere", dir).status, 2);
}

// Every editor file used to be "cannot be read" with a relative folder.
TEST_F(Command, ARelativeAssetsFolderPlaysLikeTheAbsoluteOne) {
    const std::string run = "--scene battle --seed 7 --dump-at 6 --log-file ";
    RunResult absolute = tavenor(
        run + (dir / "abs.log").string() + " --assets " + TAVENOR_SOURCE_DIR "/assets", dir);
    fs::remove(dir / "save.db");
    RunResult relative =
        tavenor(run + (dir / "rel.log").string() + " --assets assets", dir, TAVENOR_SOURCE_DIR);
    ASSERT_EQ(absolute.status, 0);
    ASSERT_EQ(relative.status, 0);
    EXPECT_EQ(relative.out, absolute.out);
    EXPECT_EQ(readAll(dir / "rel.log"), readAll(dir / "abs.log"));
    EXPECT_EQ(readAll(dir / "rel.log").find("cannot be read"), std::string::npos);
}

TEST_F(Command, TheDailyGiftOnADatePast2038) {
    RunResult r = tavenor("--scene hub --now 2040-02-29T10:00:00 --run-for 1 --dump-at end", dir);
    ASSERT_EQ(r.status, 0) << readAll(dir / "err.txt");
    auto store = nlohmann::json::parse(r.out)["store"];
    EXPECT_EQ(store["NowDay"]["value"], 29);
    EXPECT_EQ(store["GameGold"]["value"], 3000);
}

TEST_F(Command, TenMinutesOfGameTimeRunToTheEnd) {
    RunResult r = tavenor("--run-for 600 --dump-at end", dir);
    ASSERT_EQ(r.status, 0);
    auto dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["frame"], 36000);
}

// Two copies on one save would lose each other's progress: the second one stops at once.
TEST_F(Command, ASecondCopyOnTheSameSaveExitsWithOne) {
    const std::string save = (dir / "save.db").string();
    const std::string log = (dir / "log.txt").string();
    auto holder = engine::openSqliteStore(save);
    holder->setInt("GameGold", 1234);
    RunResult r = tavenor("--run-for 1 --dump-at end --log-file " + log, dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readAll(dir / "err.txt"),
              "the save " + save + " is in use by another copy of the game\n");
    EXPECT_NE(readAll(log).find("settings store " + save + " is in use"), std::string::npos);
    holder.reset();

    r = tavenor("--run-for 1 --dump-at end", dir);
    ASSERT_EQ(r.status, 0) << readAll(dir / "err.txt");
    EXPECT_EQ(nlohmann::json::parse(r.out)["store"]["GameGold"]["value"], 1234);
}

// A --store that is a folder is refused as it is: nothing in it moves, and no save is made.
TEST_F(Command, AStoreThatIsAFolderExitsWithTwoAndMovesNothing) {
    const fs::path save = dir / "save.db";
    fs::create_directories(save);
    std::ofstream(save / "keep.txt") << "data";
    RunResult r = tavenor("--run-for 1 --dump-at end", dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readAll(dir / "err.txt"), "the save " + save.string() + " is a folder, not a file\n");
    EXPECT_EQ(readAll(save / "keep.txt"), "data");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"err.txt", "save.db"}));
}

}  // namespace
