// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "battle/BattleFixture.h"

namespace {
namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(BattleCommand, SeededBattleDumpAtSixSeconds) {
    fs::path dir = fs::path(::testing::TempDir()) / "tavenor-battle-cmd";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = std::string(TAVENOR_BINARY) + " --headless --scene battle --seed 7 " +
                      "--dump-at 6 --assets " + battle_test::assetRoot() + " --store " +
                      (dir / "save.db").string() + " --log-file " + (dir / "log.txt").string() +
                      " > " + (dir / "out.txt").string() + " 2> " + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << readAll(dir / "err.txt");

    std::istringstream lines(readAll(dir / "out.txt"));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    nlohmann::json dump = nlohmann::json::parse(line);
    EXPECT_FALSE(std::getline(lines, line)) << "one dump only";
    EXPECT_EQ(dump["t"], 6.0);
    EXPECT_EQ(dump["frame"], 360);
    EXPECT_EQ(dump["scene"], "GameScene");

    const auto& state = dump["state"];
    EXPECT_EQ(state["mGold"], 200);
    EXPECT_EQ(state["mMission"], 1);
    EXPECT_EQ(state["mDurability"], 100.0);
    EXPECT_EQ(state["mLoading"], false);
    EXPECT_EQ(state["mRunning"], true);
    EXPECT_EQ(state["mKillTarget"], 10);
    EXPECT_EQ(state["mMonsterCount"], 3);
    EXPECT_EQ(state["mTimeLeft"], 39);  // the clock started when the cover went
    EXPECT_EQ(state["mBossPresent"], false);
    EXPECT_EQ(state["mCannonReady"], true);
    EXPECT_EQ(state["mHeroState"],
              nlohmann::json::array({false, false, false, false, false, false}));
    EXPECT_EQ(state["mMonsters"].size(), 3u);

    const auto& tree = dump["tree"];
    EXPECT_EQ(tree["class"], "GameScene");
    std::set<std::string> names;
    int monsters = 0;
    for (const auto& child : tree["children"]) {
        if (child.contains("name")) {
            names.insert(child["name"]);
        }
        std::string source = child.value("source", "");
        int k1 = 0, k2 = 0;
        if (std::sscanf(source.c_str(), "xiaoguai_%d/xiaoguai_%d.csb", &k1, &k2) == 2) {
            ++monsters;
            EXPECT_EQ(k1, k2);
            EXPECT_GE(child["x"].get<double>(), 380);
            EXPECT_LE(child["x"].get<double>(), 880);
            EXPECT_EQ(child["z"], 2);
        }
    }
    EXPECT_EQ(monsters, 3);
    for (const char* name : {"HeroNode_1", "HeroNode_2", "HeroNode_3", "HeroNode_4", "HeroNode_5",
                             "HeroNode_6", "Up", "Left", "Right"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_FALSE(names.count("GameLoadLayer"));

    // Nothing but the start line: no resource of the battle screen is missing.
    std::string log = readAll(dir / "log.txt");
    EXPECT_EQ(log, "Tavenor native library started\n");
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(BattleCommand, ScriptedBackAfterTheCoverShowsTheExitBox) {
    fs::path dir = fs::path(::testing::TempDir()) / "tavenor-battle-script";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "s.txt") << "# wait out the 5.5 s cover, then Back\n"
                                    "6.0 tap BACK\n";
    std::string cmd = std::string(TAVENOR_BINARY) + " --headless --scene battle --seed 7 " +
                      "--script " + (dir / "s.txt").string() + " --dump-at 6.5 --assets " +
                      battle_test::assetRoot() + " --store " + (dir / "save.db").string() + " > " +
                      (dir / "out.txt").string() + " 2> " + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << readAll(dir / "err.txt");
    nlohmann::json dump = nlohmann::json::parse(readAll(dir / "out.txt"));
    EXPECT_EQ(dump["state"]["mExitBoxShown"], true);
    EXPECT_EQ(dump["state"]["mRunning"], false);
    EXPECT_EQ(dump["state"]["mExitCursor"], 1);
    std::map<std::string, nlohmann::json> byName;
    for (const auto& child : dump["tree"]["children"]) {
        if (child.contains("name")) {
            byName[child["name"]] = child;
        }
    }
    for (const char* name : {"Translucent", "ExitBox", "ContinueBtn", "ExitBtn", "ExitCase"}) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_EQ(byName[name]["z"], 200) << name;
    }
    EXPECT_EQ(byName["ExitCase"]["x"], 755.0);
    EXPECT_EQ(byName["ExitBox"]["image"].get<std::string>().rfind("exitbox_", 0), 0u);
    fs::remove_all(dir);
}

}  // namespace
