// SPDX-License-Identifier: MIT
// A start on a full disk, where SQLite cannot make its -shm or its table, still keeps every
// write: they wait in the pending log, which outlives a kill, and the writer copies them into
// the save once the disk has room again.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "StoreTestSupport.h"
#include "TestDisk.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "engine/store/sqlite/StoreFile.h"

namespace {

using storetest::LogCapture;
using storetest::logged;

struct Start {
    const char* name;
    bool earlierSave;  // a save from an earlier run, else none yet
};

void PrintTo(const Start& s, std::ostream* os) {
    *os << s.name;
}

const Start kStarts[] = {{"a_save_from_an_earlier_run", true}, {"no_save_yet", false}};

// A purchase as one batch, then a mission: what the player was told is saved.
void play(engine::SettingsStore& store) {
    store.setInt("GameGold", 250);
    {
        engine::StoreBatch batch(store);
        store.setInt("GameGold", 180);
        store.setBool("Skin_1_2", true);
    }
    store.setInt("GameMission", 5);
}

class FullDiskTest : public testing::TestWithParam<Start> {
  protected:
    void SetUp() override {
        if (GetParam().earlierSave) {
            engine::openSqliteStore(path)->setInt("GameGold", 100);
        }
        disk.fill(true);
    }

    // What the save's file itself holds for `key`, without the pending log; -1 for nothing.
    double inFile(const char* key) {
        for (const auto& e : engine::sqlite::readStoreValues(path).entries()) {
            if (e.key == key) {
                return e.value;
            }
        }
        return -1;
    }

    double before() const { return GetParam().earlierSave ? 100 : -1; }

    void expectPlayedInFile() {
        EXPECT_EQ(inFile("GameGold"), 180);
        EXPECT_EQ(inFile("Skin_1_2"), 1);
        EXPECT_EQ(inFile("GameMission"), 5);
    }

    // Opens the store in a child process on the full disk, runs `work` on it and kills it.
    void runThenDie(const std::function<void(engine::SettingsStore&)>& work) {
        std::fflush(nullptr);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            auto store = engine::openSqliteStore(path);
            work(*store);
            raise(SIGKILL);
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    }

    storetest::TempDir dir;
    std::string path = dir.file("save.db");
    storetest::TestDisk disk;
};

TEST_P(FullDiskTest, TheWritesWaitInThePendingLogAndReachTheSaveWhenRoomReturns) {
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("settings store " + path), std::string::npos)
        << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("the writes wait in " + path + ".pending"),
              std::string::npos)
        << log.lines()[0].text;
    play(*store);
    // Each flush is one more try to open the save: none of them adds a line.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(engine::flushForTest(*store)) << "not a file store";
    }
    EXPECT_EQ(log.lines().size(), 1u) << log.lines().back().text;
    EXPECT_EQ(inFile("GameGold"), before());
    EXPECT_EQ(store->getInt("GameGold", 0), 180);

    disk.fill(false);
    ASSERT_TRUE(engine::flushForTest(*store));
    expectPlayedInFile();
    EXPECT_TRUE(logged(log, "the save takes writes again"));
    store->setInt("GameMission", 6);
    store.reset();
    EXPECT_EQ(inFile("GameMission"), 6) << "the writer runs on as usual";
}

TEST_P(FullDiskTest, AKillWhileTheDiskIsFullLosesNothing) {
    runThenDie([](engine::SettingsStore& store) {
        play(store);
        engine::flushForTest(store);
    });
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(inFile("GameGold"), before()) << "the full disk took nothing";
    disk.fill(false);
    auto next = engine::openSqliteStore(path);
    EXPECT_EQ(next->getInt("GameGold", 0), 180);
    ASSERT_TRUE(engine::flushForTest(*next));
    expectPlayedInFile();
}

TEST_P(FullDiskTest, AKillAfterRoomReturnedFindsTheWritesInTheSave) {
    runThenDie([this](engine::SettingsStore& store) {
        play(store);
        engine::flushForTest(store);
        disk.fill(false);
        engine::flushForTest(store);
    });
    if (HasFatalFailure()) {
        return;
    }
    disk.fill(false);
    expectPlayedInFile();
}

INSTANTIATE_TEST_SUITE_P(Starts, FullDiskTest, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
