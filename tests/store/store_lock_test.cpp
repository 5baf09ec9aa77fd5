// SPDX-License-Identifier: MIT
// One save, one writer: a second store on a save that is held reads it and writes nothing.

#include <gtest/gtest.h>

#include <string>

#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

using storetest::LogCapture;

TEST(StoreLockTest, SecondStoreOnAHeldSaveReadsItAndWritesNothing) {
    storetest::TempDir dir;
    const std::string path = dir.file("save.db");
    bool inUse = true;
    auto first = engine::openSqliteStore(path, &inUse);
    EXPECT_FALSE(inUse);
    first->setInt("GameGold", 3000);
    // A second copy reads the file, which holds what the first one's writer has copied.
    ASSERT_TRUE(engine::flushForTest(*first, engine::FlushTo::Log));

    LogCapture log;
    auto second = engine::openSqliteStore(path, &inUse);
    EXPECT_TRUE(inUse);
    EXPECT_FALSE(engine::flushForTest(*second)) << "the second store must not write the file";
    EXPECT_EQ(second->getInt("GameGold", 0), 3000);
    second->setInt("GameGold", 1);
    second->setInt("GameMission", 9);
    EXPECT_EQ(second->getInt("GameGold", 0), 1);  // it plays from memory
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "settings store " + path +
                                       " is in use by another copy of the game: playing "
                                       "without saving");
    second.reset();

    first->setInt("PartsAmount_0", 2);
    first.reset();
    // The lock goes with the store that held it.
    auto later = engine::openSqliteStore(path, &inUse);
    EXPECT_FALSE(inUse);
    EXPECT_TRUE(engine::flushForTest(*later));
    EXPECT_EQ(later->getInt("GameGold", 0), 3000);
    EXPECT_EQ(later->getInt("GameMission", 0), 0);
    EXPECT_EQ(later->getInt("PartsAmount_0", 0), 2);
}

}  // namespace
