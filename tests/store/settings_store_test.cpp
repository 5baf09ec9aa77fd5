// SPDX-License-Identifier: MIT
// The behaviour every backend shares, run against each of them.

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

using engine::SettingsStore;
using engine::StoreType;
using storetest::LogCapture;

struct Backend {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const std::string& path)> open;
};

void PrintTo(const Backend& b, std::ostream* os) {
    *os << b.name;
}

const Backend kBackends[] = {
    {"memory", [](const std::string&) { return engine::makeMemoryStore(); }},
    {"sqlite", [](const std::string& path) { return engine::openSqliteStore(path); }},
};

class SettingsStoreTest : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override { store = GetParam().open(dir.file("save.db")); }

    storetest::TempDir dir;
    std::unique_ptr<SettingsStore> store;
};

TEST_P(SettingsStoreTest, UnwrittenKeysGiveTheCallersDefault) {
    EXPECT_FALSE(store->getBool("HeroState_0", false));
    EXPECT_TRUE(store->getBool("HeroState_0", true));
    EXPECT_EQ(store->getInt("GameGold", 200), 200);
    EXPECT_EQ(store->getInt("GameGold", 0), 0);
    EXPECT_EQ(store->getFloat("Durability", 100.0f), 100.0f);
    EXPECT_TRUE(store->entries().empty());
}

TEST_P(SettingsStoreTest, ValuesReadBackExactly) {
    const int ints[] = {0, 1, -1, 3000, INT_MAX, INT_MIN};
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -99.6f,
                            1e-38f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity()};
    for (int v : ints) {
        store->setInt("GameGold", v);
        EXPECT_EQ(store->getInt("GameGold", 7), v);
    }
    for (float v : floats) {
        store->setFloat("Durability", v);
        EXPECT_EQ(std::bit_cast<unsigned>(store->getFloat("Durability", 5.0f)),
                  std::bit_cast<unsigned>(v))
            << v;
    }
    for (bool v : {true, false, true}) {
        store->setBool("HeroState_3", v);
        EXPECT_EQ(store->getBool("HeroState_3", !v), v);
    }
}

TEST_P(SettingsStoreTest, ReadWithAnotherTypeGivesDefaultAndLogsOncePerKey) {
    store->setInt("GameGold", 500);
    store->setBool("Skin_0_1", true);
    LogCapture log;

    EXPECT_TRUE(store->getBool("GameGold", true));
    EXPECT_FALSE(store->getBool("GameGold", false));
    EXPECT_EQ(store->getFloat("GameGold", 2.5f), 2.5f);
    ASSERT_EQ(log.lines().size(), 1u);
    const auto& line = log.lines()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_EQ(line.tag, "store");
    EXPECT_NE(line.text.find("\"GameGold\""), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("was written as int, read as bool"), std::string::npos) << line.text;

    EXPECT_EQ(store->getInt("Skin_0_1", 9), 9);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[1].text.find("\"Skin_0_1\" was written as bool, read as int"),
              std::string::npos)
        << log.lines()[1].text;

    // The value itself is untouched, and a right read does not log.
    EXPECT_EQ(store->getInt("GameGold", 0), 500);
    EXPECT_TRUE(store->getBool("Skin_0_1", false));
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_P(SettingsStoreTest, LastWriteDecidesTheType) {
    store->setBool("NowDay", true);
    store->setInt("NowDay", 23);
    LogCapture log;
    EXPECT_EQ(store->getInt("NowDay", 0), 23);
    EXPECT_FALSE(store->getBool("NowDay", false));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_P(SettingsStoreTest, EntriesAreSortedByKeyWithTheirTypes) {
    store->setInt("PartsLevel_4", 30);
    store->setFloat("Durability", 42.5f);
    store->setBool("HeroState_5", true);
    store->setInt("GameGold", 3000);
    store->setInt("GameGold", 3050);

    auto entries = store->entries();
    ASSERT_EQ(entries.size(), 4u);
    const struct {
        const char* key;
        StoreType type;
        double value;
    } expected[] = {{"Durability", StoreType::Float, 42.5},
                    {"GameGold", StoreType::Int, 3050},
                    {"HeroState_5", StoreType::Bool, 1},
                    {"PartsLevel_4", StoreType::Int, 30}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].type, expected[i].type) << entries[i].key;
        EXPECT_EQ(entries[i].value, expected[i].value) << entries[i].key;
    }
}

TEST_P(SettingsStoreTest, BatchesNestAndReadsSeeTheirWrites) {
    {
        engine::StoreBatch outer(*store);
        store->setInt("PartsAmount_0", 1);
        {
            engine::StoreBatch inner(*store);
            store->setInt("PartsAmount_1", 2);
        }
        EXPECT_EQ(store->getInt("PartsAmount_0", 0), 1);
        EXPECT_EQ(store->getInt("PartsAmount_1", 0), 2);
    }
    store->setInt("PartsAmount_2", 3);
    EXPECT_EQ(store->getInt("PartsAmount_2", 0), 3);

    LogCapture log;
    store->endBatch();  // unmatched: logged and ignored
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("endBatch without beginBatch"), std::string::npos);
    store->setInt("PartsAmount_3", 4);
    EXPECT_EQ(store->getInt("PartsAmount_3", 0), 4);
}

TEST_P(SettingsStoreTest, NanIsRefusedAndTheOldValueKept) {
    store->setFloat("Durability", 12.5f);
    LogCapture log;
    store->setFloat("Durability", std::nanf(""));
    EXPECT_EQ(store->getFloat("Durability", 0.0f), 12.5f);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("\"Durability\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Backends, SettingsStoreTest, testing::ValuesIn(kBackends),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
