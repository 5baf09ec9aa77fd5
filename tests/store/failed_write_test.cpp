// A write the disk refused is written again later, even with the same value: the game keeps
// playing from memory, and the file catches up as soon as the disk takes writes again.

#include <gtest/gtest.h>

#include <string>

#include "StoreTestSupport.h"
#include "TestDisk.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

using storetest::LogCapture;

class FailedWriteTest : public testing::Test {
  protected:
    std::unique_ptr<engine::SettingsStore> open() { return engine::openSqliteStore(path); }
    // What a fresh start reads, once the store in the test is closed.
    int storedInt(const char* key) { return open()->getInt(key, -1); }

    storetest::TempDir dir;
    std::string path = dir.file("save.db");
    storetest::TestDisk disk;
};

bool logged(const LogCapture& log, const std::string& text) {
    for (const auto& line : log.lines()) {
        if (line.tag == "store" && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(FailedWriteTest, SameValueWrittenAgainReachesTheFile) {
    {
        auto store = open();
        ASSERT_TRUE(engine::flushForTest(*store));
        store->setInt("GameGold", 100);
        LogCapture log;
        disk.fill(true);
        store->setInt("GameGold", 250);
        EXPECT_TRUE(logged(log, "cannot write GameGold")) << "the failure is logged";
        EXPECT_EQ(store->getInt("GameGold", 0), 250);  // play goes on from memory
        disk.fill(false);
        store->setInt("GameGold", 250);
        // Killed here, the value would have to be in the file already.
        ASSERT_TRUE(engine::flushForTest(*store));
        EXPECT_EQ(storedInt("GameGold"), 250);
    }
    EXPECT_EQ(storedInt("GameGold"), 250);
}

TEST_F(FailedWriteTest, FailedBatchIsWrittenWholeWithTheNextWrite) {
    auto store = open();
    store->setInt("GameGold", 3000);
    disk.fill(true);
    {
        // A purchase: the gold goes down and the skin is owned, or neither.
        engine::StoreBatch batch(*store);
        store->setInt("GameGold", 2200);
        store->setBool("Skin_1_2", true);
    }
    disk.fill(false);
    EXPECT_EQ(storedInt("GameGold"), 3000);
    EXPECT_EQ(storedInt("Skin_1_2"), -1);

    store->setInt("NowDay", 23);  // any later write
    EXPECT_EQ(storedInt("GameGold"), 2200);
    EXPECT_EQ(open()->getBool("Skin_1_2", false), true);
    EXPECT_EQ(storedInt("NowDay"), 23);
}

TEST_F(FailedWriteTest, ValuesStillUnsavedAreWrittenAtClose) {
    auto store = open();
    disk.fill(true);
    store->setInt("PartsAmount_3", 4);
    store->setInt("GameMission", 6);
    disk.fill(false);
    store.reset();
    EXPECT_EQ(storedInt("PartsAmount_3"), 4);
    EXPECT_EQ(storedInt("GameMission"), 6);
}

TEST_F(FailedWriteTest, DiskStillFullAtCloseIsLogged) {
    auto store = open();
    disk.fill(true);
    store->setInt("GameMission", 6);
    LogCapture log;
    store.reset();
    EXPECT_TRUE(logged(log, "closed with values not saved: 1, first \"GameMission\""));
    disk.fill(false);
    EXPECT_EQ(storedInt("GameMission"), -1);
}

}  // namespace
