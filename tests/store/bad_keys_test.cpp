// SPDX-License-Identifier: MIT
// A key the game never writes (not printable ASCII) is refused wherever a save is read, with a
// line, and the rest of the save plays: nothing in a save may break a dump of it.

#include <gtest/gtest.h>

#include <string>

#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreValues.h"
#include "engine/store/sqlite/PendingFormat.h"
#include "engine/store/sqlite/PendingLog.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "hosts/headless/Dump.h"

namespace {

using storetest::LogCapture;

struct BadKey {
    const char* name;
    const char* sql;  // the key as an SQL expression
    std::string key;  // its bytes
};

void PrintTo(const BadKey& c, std::ostream* os) {
    *os << c.name;
}

const BadKey kKeys[] = {
    {"control_byte", "char(1) || 'Gold'", "\x01Gold"},
    {"not_utf8", "CAST(X'FF41' AS TEXT)",
     "\xff"
     "A"},
    {"non_ascii_letter", "'Gold\u00e9'", "Gold\xc3\xa9"},
    {"zero_inside", "CAST(X'470047' AS TEXT)", std::string("G\0G", 3)},
    {"empty", "''", ""},
};

class BadKeyTest : public testing::TestWithParam<BadKey> {
  protected:
    ~BadKeyTest() override {
        engine::installSettings(nullptr);
        engine::sqlite::setBootIdSource(nullptr);
    }

    // The store's values, as a dump shows them; throws if one cannot be shown.
    std::string dumped(std::unique_ptr<engine::SettingsStore> store) {
        engine::installSettings(std::move(store));
        std::string text = host::dumpStore().dump();
        engine::installSettings(nullptr);
        return text;
    }

    storetest::TempDir dir;
    std::string path = dir.file("save.db");
};

TEST_P(BadKeyTest, InTheSaveIsRefusedAtReading) {
    storetest::runSql(path,
                      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                      "value REAL NOT NULL) WITHOUT ROWID;"
                      "INSERT INTO settings VALUES ('GameGold', 'int', 70);"
                      "INSERT INTO settings VALUES (" +
                          std::string(GetParam().sql) + ", 'int', 5);");
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text.find("settings store " + path +
                                       ": 1 rows refused, not a key the game writes"),
              0u)
        << log.lines()[0].text;
    EXPECT_EQ(store->getInt("GameGold", 0), 70);
    EXPECT_EQ(store->getInt(GetParam().key, 0), 0);
    std::string text;
    EXPECT_NO_THROW(text = dumped(std::move(store)));
    EXPECT_EQ(text, R"({"GameGold":{"type":"int","value":70}})");
}

TEST_P(BadKeyTest, InThePendingLogIsRefusedAtReplay) {
    engine::openSqliteStore(path)->setInt("GameGold", 70);
    engine::sqlite::setBootIdSource([] { return std::string("this boot"); });
    // A checked group, as a writer of another build could have left it.
    const auto image = engine::sqlite::pending::freshImage(
        {{GetParam().key, engine::StoreType::Int, 5}, {"GameMission", engine::StoreType::Int, 4}},
        "this boot");
    storetest::writeBytes(path + ".pending", std::string(image.begin(), image.end()));
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text.find("pending writes in " + path + ".pending: 1 refused"), 0u)
        << log.lines()[0].text;
    EXPECT_EQ(store->getInt("GameMission", 0), 4);
    ASSERT_TRUE(engine::flushForTest(*store));
    std::string text;
    EXPECT_NO_THROW(text = dumped(std::move(store)));
    EXPECT_EQ(text,
              R"({"GameGold":{"type":"int","value":70},"GameMission":{"type":"int","value":4}})");
    LogCapture later;
    EXPECT_EQ(dumped(engine::openSqliteStore(path)), text) << "the file never took the key";
    EXPECT_TRUE(later.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, BadKeyTest, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<BadKey>& info) {
                             return std::string(info.param.name);
                         });

TEST(StoreKeyTest, PrintableAsciiIsAKeyAndLogLinesShowTheRestEscaped) {
    EXPECT_TRUE(engine::storeKeyValid("Skin_2_1 ~!"));
    EXPECT_FALSE(engine::storeKeyValid("tab\there"));
    EXPECT_FALSE(engine::storeKeyValid("\x7f"));
    EXPECT_EQ(engine::printableKey(std::string("a\x01\\\xff", 4)), "a\\x01\\x5c\\xff");
    EXPECT_EQ(engine::printableKey(std::string(100, 'k')), std::string(80, 'k') + "...");
}

}  // namespace
