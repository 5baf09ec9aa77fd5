// SPDX-License-Identifier: MIT
// The system kills a stopped game without a word: what the battle saved when it stopped is
// in the save the next start reads.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "engine/store/sqlite/SqliteStore.h"
#include "hub/StartScene.h"
#include "tests/android/glue/GlueFixture.h"
#include "tests/android/glue/KillChild.h"
#include "tests/support/StateOf.h"

extern char** environ;

namespace glue_test {

int playThenWaitForTheKill(const char* dataDir) {
    setenv("EGL_PLATFORM", "surfaceless", 1);
    ActivityDouble a(std::string(TAVENOR_SOURCE_DIR) + "/assets", dataDir);
    a.create();
    a.start();
    a.resume();
    a.inputQueueCreated();
    a.windowCreated(kWidth, kHeight);
    a.focus(true);
    int64_t now = 0;
    auto until = [&](const char* what, auto done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            ndk_double::choreographer().vsync(now += kVsync);
        }
        if (!done()) {
            std::fprintf(stderr, "kill child: no %s\n", what);
        }
        return done();
    };
    auto running = [](const char* name) {
        auto& d = engine::director();
        return d.getRunningScene() && !d.getTransition() &&
               std::string(d.getRunningScene()->className()) == name;
    };
    if (!until("title menu", [] {
            auto* s = engine::director().getRunningScene();
            auto* l = s && !s->getChildren().empty()
                          ? dynamic_cast<LoadMainLayer*>(s->getChildren().front().get())
                          : nullptr;
            return l && l->mCanClick;
        })) {
        return 3;
    }
    a.key(kCentre);
    if (!until("hub", [&] {
            auto* h = dynamic_cast<StartScene*>(engine::director().getRunningScene());
            return running("StartScene") && h && !testing_support::flagOf(*h, "mLoading");
        })) {
        return 3;
    }
    a.key(AKEYCODE_ENTER);
    if (!until("battle", [&] { return running("GameScene"); })) {
        return 3;
    }
    for (int i = 0; i < 60; ++i) {
        ndk_double::choreographer().vsync(now += kVsync);
    }
    // Home, and the system kills the stopped process at once.
    a.focus(false);
    a.pause();
    a.windowDestroyed();
    a.stop();
    raise(SIGKILL);
    return 4;
}

namespace {

// This program again, through the emulator of a cross build.
std::vector<std::string> self() {
    std::vector<std::string> argv;
    std::istringstream emulator(TAVENOR_EMULATOR);
    for (std::string word; emulator >> word;) {
        argv.push_back(word);
    }
    char path[4096] = {};
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    argv.emplace_back(n > 0 ? std::string(path, static_cast<size_t>(n)) : "");
    return argv;
}

TEST_F(Glue, WhatTheBattleSavedAtTheStopSurvivesAKill) {
    std::vector<std::string> args = self();
    std::vector<char*> argv;
    for (std::string& s : args) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);
    setenv(kKillChildVariable, data.c_str(), 1);
    pid_t child = 0;
    int spawned = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    unsetenv(kKillChildVariable);
    ASSERT_EQ(spawned, 0) << argv[0];
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself, status " << status;

    auto store = engine::openSqliteStore((data / "save.db").string());
    ASSERT_NE(store, nullptr);
    std::vector<std::string> keys;
    for (const auto& e : store->entries()) {
        keys.push_back(e.key);
    }
    EXPECT_NE(std::find(keys.begin(), keys.end(), "GameMission"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Durability"), keys.end());
}

}  // namespace
}  // namespace glue_test
