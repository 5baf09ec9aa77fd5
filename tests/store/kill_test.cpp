// SPDX-License-Identifier: MIT
// A game killed at any moment of its saving keeps every write that had returned, and its
// save is never damaged: a child writes as fast as it can, with checkpoints in between, and
// is killed after a random number of writes, over and over on the same save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

using storetest::LogCapture;

// Writes ever higher gold, and every seventh time a batch that keeps two keys equal;
// reports each value on `out` once its write has returned. Never returns.
[[noreturn]] void writeUntilKilled(const std::string& path, int out, unsigned seed) {
    auto store = engine::openSqliteStore(path);
    std::mt19937 rng(seed);
    int gold = store->getInt("GameGold", 0);
    for (;;) {
        ++gold;
        store->setInt("GameGold", gold);
        if (gold % 7 == 0) {
            engine::StoreBatch batch(*store);
            store->setInt("PartsAmount_0", gold);
            store->setInt("GameMission", gold);
        }
        if (rng() % 16 == 0) {
            engine::flushForTest(*store);  // a checkpoint and a new log, as in play
        }
        if (write(out, &gold, sizeof gold) != sizeof gold) {
            _exit(3);
        }
    }
}

TEST(KillTest, EveryReturnedWriteSurvivesAndTheSaveIsNeverDamaged) {
    storetest::TempDir dir;
    const std::string path = dir.file("save.db");
    std::mt19937 rng(2026);
    int reported = 0;
    constexpr int kKills = 60;
    for (int round = 0; round < kKills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        std::fflush(nullptr);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(pipeFds[0]);
            writeUntilKilled(path, pipeFds[1], static_cast<unsigned>(round));
        }
        close(pipeFds[1]);
        const int killAfter = static_cast<int>(rng() % 400) + 1;
        int value;
        for (int seen = 0; seen < killAfter && read(pipeFds[0], &value, sizeof value) > 0;) {
            reported = value;
            ++seen;
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";
        // Reports the child made before it died.
        while (read(pipeFds[0], &value, sizeof value) == sizeof value) {
            reported = value;
        }
        close(pipeFds[0]);

        LogCapture log;
        auto store = engine::openSqliteStore(path);
        // Nothing to report but the write in flight, when the kill came between sealing it
        // and marking it.
        for (const auto& line : log.lines()) {
            ASSERT_NE(line.text.find("sealed past the last mark"), std::string::npos)
                << "round " << round << ": " << line.text;
        }
        const int gold = store->getInt("GameGold", 0);
        // Every write that returned is there; at most the one in flight is more.
        ASSERT_GE(gold, reported) << "round " << round;
        ASSERT_LE(gold, reported + 1) << "round " << round;
        // A batch is all there or not at all.
        ASSERT_EQ(store->getInt("PartsAmount_0", 0), store->getInt("GameMission", 0))
            << "round " << round;
        reported = gold;
    }
    EXPECT_TRUE(storetest::namesStartingWith(dir.path(), "save.db.corrupt").empty());
}

}  // namespace
