// SPDX-License-Identifier: MIT
// A write the disk refused is tried again until the file takes it: the game keeps playing from
// memory, the write waits among the pending ones, and the file catches up as soon as the disk
// takes writes again, a batch whole.

#include <gtest/gtest.h>

#include <string>

#include "StoreTestSupport.h"
#include "TestDisk.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/PendingLog.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "engine/store/sqlite/StoreFile.h"

namespace {

using storetest::LogCapture;
using storetest::logged;

class FailedWriteTest : public testing::Test {
  protected:
    std::unique_ptr<engine::SettingsStore> open() { return engine::openSqliteStore(path); }
    // What the save's file itself holds for `key`, of any type, without the writes still
    // pending beside it; -1 when it holds nothing.
    double read(const char* key) {
        for (const auto& e : engine::sqlite::readStoreValues(path).entries()) {
            if (e.key == key) {
                return e.value;
            }
        }
        return -1;
    }

    storetest::TempDir dir;
    std::string path = dir.file("save.db");
    storetest::TestDisk disk;
};

TEST_F(FailedWriteTest, AWriteTheFileRefusedReachesItOnceTheDiskTakesWrites) {
    {
        auto store = open();
        store->setInt("GameGold", 100);
        ASSERT_TRUE(engine::flushForTest(*store));
        LogCapture log;
        disk.fill(true);
        store->setInt("GameGold", 250);
        ASSERT_TRUE(engine::flushForTest(*store));
        EXPECT_TRUE(logged(log, "cannot write GameGold")) << "the failure is logged";
        EXPECT_EQ(store->getInt("GameGold", 0), 250);  // play goes on from memory
        EXPECT_EQ(read("GameGold"), 100);

        disk.fill(false);
        // Tried again with no other write.
        ASSERT_TRUE(engine::flushForTest(*store));
        EXPECT_EQ(read("GameGold"), 250);
        EXPECT_TRUE(logged(log, "the save takes writes again"));
    }
    EXPECT_EQ(read("GameGold"), 250);
}

TEST_F(FailedWriteTest, AFailedBatchReachesTheFileWhole) {
    auto store = open();
    store->setInt("GameGold", 3000);
    ASSERT_TRUE(engine::flushForTest(*store));
    disk.fill(true);
    {
        // A purchase: the gold goes down and the skin is owned, or neither.
        engine::StoreBatch batch(*store);
        store->setInt("GameGold", 2200);
        store->setBool("Skin_1_2", true);
    }
    ASSERT_TRUE(engine::flushForTest(*store));
    EXPECT_EQ(read("GameGold"), 3000);
    EXPECT_EQ(read("Skin_1_2"), -1);
    EXPECT_EQ(open()->getInt("GameGold", -1), 2200) << "a second copy reads what is pending";

    disk.fill(false);
    ASSERT_TRUE(engine::flushForTest(*store));
    EXPECT_EQ(read("GameGold"), 2200);
    EXPECT_EQ(read("Skin_1_2"), 1);
}

TEST_F(FailedWriteTest, ValuesStillRefusedAreWrittenAtClose) {
    auto store = open();
    disk.fill(true);
    store->setInt("PartsAmount_3", 4);
    store->setInt("GameMission", 6);
    ASSERT_TRUE(engine::flushForTest(*store));
    disk.fill(false);
    store.reset();
    disk.fill(true);  // nothing is left for the next start to copy
    EXPECT_EQ(read("PartsAmount_3"), 4);
    EXPECT_EQ(read("GameMission"), 6);
}

TEST_F(FailedWriteTest, ADiskStillFullAtCloseKeepsTheWritesForTheNextStart) {
    auto store = open();
    disk.fill(true);
    store->setInt("GameMission", 6);
    LogCapture log;
    store.reset();
    EXPECT_TRUE(logged(log,
                       "closed with writes not in the save yet: 1, first \"GameMission\": "
                       "kept in " +
                           path + ".pending for the next start"));
    disk.fill(false);
    auto next = open();
    EXPECT_EQ(next->getInt("GameMission", -1), 6);
    ASSERT_TRUE(engine::flushForTest(*next));
    EXPECT_EQ(read("GameMission"), 6) << "the next start copies it into the file";
}

TEST_F(FailedWriteTest, WhenThePendingLogFillsWritesWaitInMemoryAndGoWithTheNextOne) {
    auto store = open();
    disk.fill(true);
    LogCapture log;
    // About 20 bytes a record: this is more than the log holds.
    const int writes = static_cast<int>(engine::sqlite::PendingLog::kCapacity / 20) + 1000;
    for (int i = 1; i <= writes; ++i) {
        store->setInt("GameGold", i);
    }
    store->setInt("GameMission", 9);
    EXPECT_TRUE(logged(log, "the log of writes not yet in the save is full"));
    EXPECT_EQ(store->getInt("GameGold", 0), writes);  // play goes on from memory

    disk.fill(false);
    ASSERT_TRUE(engine::flushForTest(*store));
    store->setInt("NowDay", 23);  // makes room, and takes the waiting values along
    ASSERT_TRUE(engine::flushForTest(*store));
    EXPECT_EQ(read("GameGold"), writes);
    EXPECT_EQ(read("GameMission"), 9);
    EXPECT_EQ(read("NowDay"), 23);
}

}  // namespace
