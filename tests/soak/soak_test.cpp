// SPDX-License-Identifier: MIT
// Long runs of the whole game with random keys: title, hub, panels, battles and back, under
// the sanitizers of the test build. Nothing may crash, and each run ends normally.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "support/ReadFile.h"

namespace {
namespace fs = std::filesystem;

// A script of taps at random moments, with more of the keys that move a player along.
std::string randomScript(unsigned seed, double seconds) {
    const char* keys[] = {"BACK", "LEFT", "RIGHT", "UP", "DOWN", "DIGIT_1", "ENTER", "DPAD_CENTER"};
    std::discrete_distribution<int> pick({1, 4, 4, 3, 3, 1, 7, 2});
    std::uniform_real_distribution<double> gap(0.05, 0.9);
    std::mt19937 rng(seed);
    std::ostringstream out;
    for (double t = 0.5; t < seconds; t += gap(rng)) {
        out << t << " tap " << keys[pick(rng)] << "\n";
    }
    return out.str();
}

using test_support::readAll;

// What the game's rules allow each stored number to be, whatever keys were pressed.
struct ValueRule {
    const char* key;  // a name, or a prefix ending in '_'
    double min;
    double max;
};

constexpr double kNoMax = 1e300;
const ValueRule kRules[] = {
    {"GameGold", 0, kNoMax},       {"SkinAmount_", 0, kNoMax}, {"PartsAmount_", 0, kNoMax},
    {"HeroWeapondsLevel_", 0, 30}, {"PartsLevel_", 0, 30},     {"Durability", 0, 100},
    {"GameMission", 1, kNoMax},
};

const ValueRule* ruleFor(const std::string& key) {
    for (const auto& rule : kRules) {
        std::string name = rule.key;
        if (name.back() == '_' ? key.rfind(name, 0) == 0 : key == name) {
            return &rule;
        }
    }
    return nullptr;
}

// Checks every stored number that a rule covers; returns how many it checked.
int expectStoreWithinTheRules(const nlohmann::json& store) {
    int checked = 0;
    for (const auto& [key, entry] : store.items()) {
        const ValueRule* rule = ruleFor(key);
        if (!rule) {
            continue;
        }
        ++checked;
        const auto& value = entry["value"];
        if (!value.is_number()) {
            ADD_FAILURE() << key << " is stored as " << entry["type"];
            continue;
        }
        const double v = value.get<double>();
        EXPECT_TRUE(v >= rule->min && v <= rule->max)
            << key << " = " << v << ", outside " << rule->min << ".." << rule->max;
    }
    return checked;
}

class Soak : public ::testing::TestWithParam<unsigned> {};

TEST_P(Soak, TenMinutesOfRandomKeysEndNormally) {
    const unsigned seed = GetParam();
    fs::path dir = fs::path(::testing::TempDir()) / ("tavenor-soak-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "keys.txt") << randomScript(seed, 600);
    std::string cmd = std::string(TAVENOR_BINARY) + " --headless --seed " + std::to_string(seed) +
                      " --now 2026-12-23T10:00:00 --store " + (dir / "save.db").string() +
                      " --script " + (dir / "keys.txt").string() +
                      " --run-for 600 --dump-at end --dump-file " + (dir / "end.json").string() +
                      " --log-file " + (dir / "log.txt").string() + " 2> " +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << readAll(dir / "err.txt");
    ASSERT_EQ(WEXITSTATUS(status), 0) << readAll(dir / "err.txt");
    std::string end = readAll(dir / "end.json");
    ASSERT_FALSE(end.empty());
    nlohmann::json dump = nlohmann::json::parse(end);
    // The game either still runs a screen or was ended from the title's quit box.
    if (dump["scene"].is_null()) {
        EXPECT_TRUE(dump["store"].contains("CreateWriteBg")) << end.substr(0, 400);
    } else {
        EXPECT_EQ(dump["frame"], 36000);
    }
    const int checked = expectStoreWithinTheRules(dump["store"]);
    std::printf("seed %u: %d stored values checked\n", seed, checked);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 2u, 4u, 7u));

}  // namespace
