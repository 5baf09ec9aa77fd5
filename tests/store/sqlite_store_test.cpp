// SPDX-License-Identifier: MIT
// What the file store adds: values that outlive the process, a killed one included.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "StoreTestSupport.h"
#include "TestDisk.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/Sqlite.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using storetest::LogCapture;

class SqliteStoreTest : public testing::Test {
  protected:
    std::unique_ptr<SettingsStore> open() { return engine::openSqliteStore(path); }
    std::uintmax_t logSize() const {
        std::error_code ec;
        auto size = fs::file_size(path + "-wal", ec);
        return ec ? 0 : size;
    }

    storetest::TempDir dir;
    std::string path = dir.file("save.db");
};

TEST_F(SqliteStoreTest, ValuesAndTypesSurviveReopen) {
    {
        auto store = open();
        ASSERT_TRUE(engine::flushForTest(*store)) << "not a file store";
        store->setInt("GameGold", 3000);
        store->setInt("GameMission", 7);
        store->setFloat("Durability", 37.75f);
        store->setBool("HeroState_2", true);
        store->setBool("Skin_2_3", false);
        store->setInt("HeroWeapondsLevel_Hero-2_Weaponds-1", 30);
        store->setInt("GameGold", 2950);
    }
    // A clean close checkpoints and removes the log.
    EXPECT_FALSE(fs::exists(path + "-wal"));

    LogCapture log;
    auto store = open();
    EXPECT_EQ(store->getInt("GameGold", 0), 2950);
    EXPECT_EQ(store->getInt("GameMission", 1), 7);
    EXPECT_EQ(store->getFloat("Durability", 100.0f), 37.75f);
    EXPECT_TRUE(store->getBool("HeroState_2", false));
    EXPECT_FALSE(store->getBool("Skin_2_3", true));
    EXPECT_EQ(store->getInt("HeroWeapondsLevel_Hero-2_Weaponds-1", 0), 30);
    EXPECT_EQ(store->entries().size(), 6u);
    EXPECT_TRUE(log.lines().empty());
    // The type was saved too.
    EXPECT_EQ(store->getFloat("GameGold", -1.0f), -1.0f);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SqliteStoreTest, BatchSurvivesReopen) {
    {
        auto store = open();
        engine::StoreBatch batch(*store);
        for (int hero = 0; hero < 6; ++hero) {
            for (int weapon = 0; weapon < 3; ++weapon) {
                std::string key = "HeroWeapondsLevel_Hero-" + std::to_string(hero) + "_Weaponds-" +
                                  std::to_string(weapon);
                store->setInt(key, hero * 3 + weapon);
            }
        }
    }
    auto store = open();
    EXPECT_EQ(store->entries().size(), 18u);
    EXPECT_EQ(store->getInt("HeroWeapondsLevel_Hero-5_Weaponds-2", 0), 17);
}

// What the child does before it is killed; the parent then checks what the file holds.
struct KillCase {
    const char* name;
    std::function<void(SettingsStore&)> work;
    std::function<void(SettingsStore&)> check;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

const KillCase kKillCases[] = {
    {"single write", [](SettingsStore& s) { s.setInt("GameGold", 4242); },
     [](SettingsStore& s) { EXPECT_EQ(s.getInt("GameGold", 0), 4242); }},
    {"finished batch",
     [](SettingsStore& s) {
         engine::StoreBatch batch(s);
         for (int i = 0; i < 5; ++i) {
             s.setInt("PartsLevel_" + std::to_string(i), 10 + i);
         }
     },
     [](SettingsStore& s) {
         for (int i = 0; i < 5; ++i) {
             EXPECT_EQ(s.getInt("PartsLevel_" + std::to_string(i), 0), 10 + i);
         }
     }},
    {"batch still open after an inner one ended",
     [](SettingsStore& s) {
         s.setInt("GameMission", 3);
         s.beginBatch();
         s.setInt("PartsLevel_0", 5);
         s.beginBatch();
         s.setInt("PartsLevel_1", 6);
         s.endBatch();
     },
     [](SettingsStore& s) {
         EXPECT_EQ(s.getInt("GameMission", 1), 3);
         EXPECT_EQ(s.getInt("PartsLevel_0", 0), 0);
         EXPECT_EQ(s.getInt("PartsLevel_1", 0), 0);
     }},
};

class KilledProcessTest : public SqliteStoreTest, public testing::WithParamInterface<KillCase> {};

TEST_P(KilledProcessTest, ParentSeesWhatTheKilledChildCommitted) {
    storetest::writeThenDie(path, GetParam().work);
    if (HasFatalFailure()) {
        return;
    }
    // Still in the log, as nothing closed the store.
    EXPECT_GT(logSize(), 0u);

    LogCapture log;
    auto store = open();
    GetParam().check(*store);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledProcessTest, testing::ValuesIn(kKillCases),
                         [](const testing::TestParamInfo<KillCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST_F(SqliteStoreTest, CheckpointCopiesWritesIntoTheDatabaseFile) {
    auto store = open();
    store->setInt("GameGold", 1234);
    {
        engine::StoreBatch batch(*store);
        store->setBool("HeroState_1", true);
        store->setFloat("Durability", 88.5f);
    }
    ASSERT_TRUE(engine::flushForTest(*store));

    // The database file alone, as a power cut that lost the unsynced log would leave it.
    const std::string copy = dir.file("copy.db");
    fs::copy_file(path, copy);
    auto fromCopy = engine::openSqliteStore(copy);
    EXPECT_EQ(fromCopy->getInt("GameGold", 0), 1234);
    EXPECT_TRUE(fromCopy->getBool("HeroState_1", false));
    EXPECT_EQ(fromCopy->getFloat("Durability", 0.0f), 88.5f);
}

TEST_F(SqliteStoreTest, LogShrinksBackAfterACheckpoint) {
    auto store = open();
    // Another connection (a tool) leaves more in the log than it may keep; it stays open,
    // since the last one to close a file empties its log.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw,
                           "PRAGMA wal_autocheckpoint=0;"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 20000) INSERT INTO settings SELECT 'PartsAmount_' || i, "
                           "'int', i FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_GT(logSize(), engine::kStoreLogSizeLimit);

    store->setInt("GameGold", 1);
    EXPECT_TRUE(engine::flushForTest(*store));
    EXPECT_LE(logSize(), engine::kStoreLogSizeLimit);
    store->setInt("GameGold", -1);
    EXPECT_TRUE(engine::flushForTest(*store, engine::FlushTo::Log));
    EXPECT_LE(logSize(), engine::kStoreLogSizeLimit);
    EXPECT_EQ(store->getInt("GameGold", 0), -1);
    sqlite3_close(raw);
}

TEST_F(SqliteStoreTest, UnusablePathFallsBackToMemory) {
    storetest::writeBytes(dir.file("plain-file"), "not a folder");
    const std::string bad = dir.file("plain-file") + "/save.db";
    LogCapture log;
    auto store = engine::openSqliteStore(bad);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(bad), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("progress is kept in memory until the save can be written"),
              std::string::npos)
        << log.lines()[0].text;
    store->setInt("GameGold", 10);
    EXPECT_EQ(store->getInt("GameGold", 0), 10);
}

// A save something emptied (0 bytes, or the 1 a cut-short creation leaves) begins anew, and
// says so: the player's progress is gone, which must not pass unseen.
TEST_F(SqliteStoreTest, AnEmptiedFileBeginsANewSaveWithOneLine) {
    for (const std::string bytes : {"", "S"}) {
        SCOPED_TRACE(bytes.size());
        storetest::writeBytes(path, bytes);
        {
            LogCapture log;
            auto store = open();
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].text,
                      "settings store " + path + " was empty: a new one begins");
            store->setInt("FirstEnter", 0);
        }
        EXPECT_TRUE(storetest::namesStartingWith(dir.path(), "save.db.corrupt").empty());
        LogCapture later;
        EXPECT_EQ(open()->getInt("FirstEnter", 1), 0);
        EXPECT_TRUE(later.lines().empty());
    }
}

}  // namespace

namespace {

// Every connection to a save treats it as data, whatever its schema says.
TEST(StoreConnectionTest, IsDefensiveAndTrustsNoSchema) {
    storetest::TempDir dir;
    int rc;
    std::string why;
    auto db = engine::sqlite::openDb(dir.file("save.db"),
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc, why);
    ASSERT_TRUE(db) << why;
    int defensive = -1;
    int trusted = -1;
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
    EXPECT_EQ(defensive, 1);
    EXPECT_EQ(trusted, 0);
    // What defensive mode refuses: writing the schema table by hand.
    ASSERT_EQ(engine::sqlite::runOnce(db.get(), "CREATE TABLE t (x)"), SQLITE_OK);
    EXPECT_EQ(engine::sqlite::runOnce(db.get(), "PRAGMA writable_schema=ON"), SQLITE_OK);
    EXPECT_NE(engine::sqlite::runOnce(db.get(), "UPDATE sqlite_schema SET sql = 'x'"), SQLITE_OK);
}

}  // namespace

namespace {

// In play, writes are seconds apart, so each one comes after a finished checkpoint, and the
// write that starts the log over syncs. The main thread must never be the one that waits for
// that, nor for the file's locks: it does not touch the file at all.
TEST(MainThreadSyncTest, WritesNeverTouchTheFileOnTheMainThread) {
    storetest::TempDir dir;
    storetest::TestDisk disk;
    auto store = engine::openSqliteStore(dir.file("save.db"));
    ASSERT_TRUE(engine::flushForTest(*store));
    const int before = storetest::TestDisk::syncsOnThisThread();
    const int calls = storetest::TestDisk::callsOnThisThread();
    for (int i = 0; i < 5; ++i) {
        store->setInt("GameGold", 100 + i);
        {
            engine::StoreBatch batch(*store);
            store->setInt("PartsAmount_1", i);
            store->setInt("PartsLevel_1", i);
        }
        ASSERT_TRUE(engine::flushForTest(*store));
    }
    EXPECT_EQ(storetest::TestDisk::syncsOnThisThread(), before);
    EXPECT_EQ(storetest::TestDisk::callsOnThisThread(), calls)
        << "file calls made by the main thread's writes";
    // The checkpoints went on: the database file alone holds the writes.
    const std::string copy = dir.file("copy.db");
    std::filesystem::copy_file(dir.file("save.db"), copy);
    EXPECT_EQ(engine::openSqliteStore(copy)->getInt("GameGold", 0), 104);
}

}  // namespace
