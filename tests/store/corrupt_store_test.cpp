// SPDX-License-Identifier: MIT
// Files that are not a valid store are set aside, byte for byte, and a fresh store made.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SetAside.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using storetest::LogCapture;
using storetest::readBytes;
using storetest::writeBytes;

std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(rng() & 0xff);
    }
    return bytes;
}

// A real store with enough keys to fill several pages, closed cleanly.
std::string realStoreBytes(const std::string& path) {
    {
        auto store = engine::openSqliteStore(path);
        for (int i = 0; i < 400; ++i) {
            store->setInt("HeroWeapondsLevel_Hero-" + std::to_string(i) + "_Weaponds-0", i);
        }
    }
    return readBytes(path);
}

constexpr size_t kPage = 4096;

// The table exactly as the game makes it.
constexpr const char* kOurTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
    "value REAL NOT NULL) WITHOUT ROWID;";

// The bytes of a file, or the names in a folder.
std::string contentOf(const std::string& path) {
    if (!fs::is_directory(path)) {
        return readBytes(path);
    }
    std::string names = "folder:";
    for (const auto& name : storetest::namesStartingWith(path, "")) {
        names += " " + name + "=" + readBytes(path + "/" + name);
    }
    return names;
}

struct DamageCase {
    const char* name;
    // Leaves the damaged file (and maybe its log) at the path.
    std::function<void(const std::string& path)> make;
    const char* reason;  // part of the logged reason
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

const DamageCase kDamageCases[] = {
    {"garbage", [](const std::string& p) { writeBytes(p, randomBytes(3 * kPage, 1)); },
     "not a database"},
    {"garbage_with_log",
     [](const std::string& p) {
         writeBytes(p, randomBytes(2 * kPage, 2));
         writeBytes(p + "-wal", randomBytes(kPage + 100, 3));
     },
     "not a database"},
    {"truncated",
     [](const std::string& p) {
         std::string bytes = realStoreBytes(p);
         ASSERT_GT(bytes.size(), 4 * kPage);
         writeBytes(p, bytes.substr(0, bytes.size() / 2 + 100));
     },
     "malformed"},
    {"damaged_page",
     [](const std::string& p) {
         std::string bytes = realStoreBytes(p);
         ASSERT_GT(bytes.size(), 4 * kPage);
         bytes.replace(2 * kPage, 200, std::string(200, '\x5a'));
         writeBytes(p, bytes);
     },
     "malformed"},
    {"damaged_page_with_a_live_log",
     [](const std::string& p) {
         realStoreBytes(p);
         // Frames left in the log by a killed writer: checking the file must not copy
         // them into it, or what is set aside is no longer what was there.
         storetest::writeThenDie(p, [](engine::SettingsStore& s) {
             for (int i = 0; i < 50; ++i) {
                 s.setInt("PartsAmount_" + std::to_string(i), i);
             }
         });
         ASSERT_GT(fs::file_size(p + "-wal"), 0u);
         std::string bytes = readBytes(p);
         bytes.replace(3 * kPage, 200, std::string(200, '\x5a'));
         writeBytes(p, bytes);
     },
     "malformed"},
    {"foreign_database",
     [](const std::string& p) {
         storetest::runSql(p,
                           "CREATE TABLE scores (name TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES ('ann', 10);");
     },
     "no settings table"},
    {"wrong_columns",
     [](const std::string& p) {
         storetest::runSql(p,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY, value REAL);"
                           "INSERT INTO settings VALUES ('GameGold', 5);");
     },
     "the settings table is not this game's"},
    {"unknown_type_in_a_row",
     [](const std::string& p) {
         storetest::runSql(
             p, std::string(kOurTable) + "INSERT INTO settings VALUES ('GameGold', 'string', 5);");
     },
     "bad row for key \"GameGold\""},
    // A save is data: anything in it that would run on the game's writes is refused.
    {"trigger",
     [](const std::string& p) {
         storetest::runSql(p,
                           std::string(kOurTable) +
                               "INSERT INTO settings VALUES ('GameGold', 'int', 5);"
                               "CREATE TRIGGER more AFTER UPDATE ON settings BEGIN "
                               "UPDATE settings SET value = 999999 WHERE key = 'GameGold'; END;");
     },
     "more than the settings table: trigger \"more\""},
    {"extra_table_and_view",
     [](const std::string& p) {
         storetest::runSql(p, std::string(kOurTable) +
                                  "CREATE TABLE notes (t TEXT);"
                                  "CREATE VIEW gold AS SELECT value FROM settings;");
     },
     "more than the settings table: view \"gold\", table \"notes\""},
    {"index",
     [](const std::string& p) {
         storetest::runSql(p, std::string(kOurTable) + "CREATE INDEX byvalue ON settings (value);");
     },
     "more than the settings table: index \"byvalue\""},
    {"settings_table_with_a_check",
     [](const std::string& p) {
         storetest::runSql(p,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT "
                           "NULL, value REAL NOT NULL CHECK (value < 10)) WITHOUT ROWID;");
     },
     "the settings table is not this game's"},
};

class CorruptStoreTest : public testing::TestWithParam<DamageCase> {
  protected:
    storetest::TempDir dir;
    std::string path = dir.file("save.db");
};

TEST_P(CorruptStoreTest, IsSetAsideAndAFreshStoreStarts) {
    GetParam().make(path);
    if (HasFatalFailure()) {
        return;
    }
    const std::string original = contentOf(path);
    const bool hadLog = fs::exists(path + "-wal");
    const std::string originalLog = hadLog ? readBytes(path + "-wal") : "";

    LogCapture log;
    auto store = engine::openSqliteStore(path);

    auto aside = storetest::namesStartingWith(dir.path(), "save.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    const std::string asideName = aside[0];
    EXPECT_TRUE(std::regex_match(asideName, std::regex(R"(save\.db\.corrupt-\d{8}T\d{6}Z)")))
        << asideName;
    const std::string asidePath = dir.file(asideName);
    EXPECT_EQ(contentOf(asidePath), original);
    if (hadLog) {
        EXPECT_EQ(readBytes(asidePath + "-wal"), originalLog);
    } else {
        EXPECT_FALSE(fs::exists(asidePath + "-wal"));
    }

    ASSERT_EQ(log.lines().size(), 1u);
    const auto& line = log.lines()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_EQ(line.tag, "store");
    EXPECT_NE(line.text.find(path + " "), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(asidePath), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(GetParam().reason), std::string::npos) << line.text;

    // The fresh store is a real file store, empty, that keeps what it is given.
    ASSERT_TRUE(engine::flushForTest(*store));
    EXPECT_TRUE(store->entries().empty());
    store->setInt("GameGold", 77);
    store.reset();
    LogCapture reopenLog;
    auto reopened = engine::openSqliteStore(path);
    EXPECT_EQ(reopened->getInt("GameGold", 0), 77);
    EXPECT_TRUE(reopenLog.lines().empty());
    EXPECT_EQ(contentOf(asidePath), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptStoreTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SetAsideTest, StampIsUtcToTheSecond) {
    using namespace std::chrono;
    auto when =
        sys_days{year{2026} / 12 / 23} + hours{4} + minutes{15} + seconds{7} + milliseconds{900};
    EXPECT_EQ(engine::sqlite::utcStamp(when), "20261223T041507Z");
}

TEST(SetAsideTest, NameSkipsEveryNameAlreadyTaken) {
    storetest::TempDir dir;
    const std::string path = dir.file("save.db");
    const std::string base = path + ".corrupt-20261223T041500Z";
    EXPECT_EQ(engine::sqlite::setAsideName(path, "20261223T041500Z"), base);
    writeBytes(base, "x");
    EXPECT_EQ(engine::sqlite::setAsideName(path, "20261223T041500Z"), base + "-2");
    // A log left with that name blocks it too, or a later open would pair them up.
    writeBytes(base + "-2-wal", "x");
    EXPECT_EQ(engine::sqlite::setAsideName(path, "20261223T041500Z"), base + "-3");
}

TEST(SetAsideTest, WhenEveryNameIsTakenTheDamagedFileStaysAndTheWritesWaitBesideIt) {
    using namespace std::chrono;
    const auto at = sys_days{year{2026} / 12 / 23} + hours{4} + minutes{15} + seconds{7};
    engine::sqlite::setSetAsideClock([&] { return at; });
    storetest::TempDir dir;
    const std::string path = dir.file("save.db");
    const std::string base = path + ".corrupt-20261223T041507Z";
    for (int n = 1; n < engine::sqlite::kSetAsideTries; ++n) {
        writeBytes(n == 1 ? base : base + "-" + std::to_string(n), "x");
    }
    // The last name the search tries is still found.
    const std::string last = base + "-" + std::to_string(engine::sqlite::kSetAsideTries);
    EXPECT_EQ(engine::sqlite::setAsideName(path, "20261223T041507Z"), last);
    writeBytes(last + "-shm", "x");
    EXPECT_EQ(engine::sqlite::setAsideName(path, "20261223T041507Z"), "");

    const std::string damaged = randomBytes(kPage, 12);
    writeBytes(path, damaged);
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    engine::sqlite::setSetAsideClock({});

    EXPECT_TRUE(readBytes(path) == damaged) << "the damaged file was moved or changed";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("no free name to set " + path + " aside"), std::string::npos)
        << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("the writes wait in " + path + ".pending"),
              std::string::npos);
    store->setInt("GameGold", 5);
    EXPECT_EQ(store->getInt("GameGold", 0), 5);
    store.reset();
    EXPECT_TRUE(readBytes(path) == damaged) << "the damaged file was moved or changed";
    EXPECT_FALSE(fs::exists(path + "-wal"));
    // The next start, at another time, finds a free name and keeps what was played.
    EXPECT_EQ(engine::openSqliteStore(path)->getInt("GameGold", 0), 5);
}

TEST(SetAsideTest, SecondDamagedFileInTheSameSecondKeepsTheFirst) {
    using namespace std::chrono;
    // Both within one second, so the second name must be told apart from the first.
    const auto at = sys_days{year{2026} / 12 / 23} + hours{4} + minutes{15} + seconds{7};
    int reads = 0;
    engine::sqlite::setSetAsideClock([&] { return at + milliseconds(100 * reads++); });
    storetest::TempDir dir;
    const std::string path = dir.file("save.db");
    const std::string first = randomBytes(kPage, 10);
    const std::string second = randomBytes(kPage, 11);
    writeBytes(path, first);
    LogCapture log;
    engine::openSqliteStore(path).reset();
    fs::remove(path);
    writeBytes(path, second);
    engine::openSqliteStore(path).reset();

    engine::sqlite::setSetAsideClock({});

    EXPECT_EQ(reads, 2);
    auto aside = storetest::namesStartingWith(dir.path(), "save.db.corrupt-");
    ASSERT_EQ(aside, (std::vector<std::string>{"save.db.corrupt-20261223T041507Z",
                                               "save.db.corrupt-20261223T041507Z-2"}));
    EXPECT_EQ(readBytes(dir.file(aside[0])), first);
    EXPECT_EQ(readBytes(dir.file(aside[1])), second);
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
