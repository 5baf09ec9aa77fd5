// SPDX-License-Identifier: MIT
// Where the store lives, and the process-wide store the game uses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and restores it afterwards.
class EnvVar {
  public:
    EnvVar(const char* name, std::optional<std::string> value) : mName(name) {
        if (const char* old = std::getenv(name)) {
            mOld = old;
        }
        set(value);
    }
    ~EnvVar() { set(mOld); }

  private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(mName, value->c_str(), 1);
        } else {
            unsetenv(mName);
        }
    }
    const char* mName;
    std::optional<std::string> mOld;
};

struct PathCase {
    const char* name;
    std::optional<std::string> store;  // relative to the test folder
    std::optional<std::string> dataHome;
    std::string expected;  // relative to the test folder
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

const PathCase kPathCases[] = {
    {"override", "elsewhere/my.db", "data", "elsewhere/my.db"},
    {"empty_override_ignored", "", "data", "data/tavenor/save.db"},
    {"xdg_data_home", std::nullopt, "data", "data/tavenor/save.db"},
    {"home", std::nullopt, std::nullopt, "home/.local/share/tavenor/save.db"},
    {"relative_xdg_ignored", std::nullopt, "@relative", "home/.local/share/tavenor/save.db"},
};

class DefaultStorePathTest : public testing::TestWithParam<PathCase> {
  protected:
    storetest::TempDir dir;
};

TEST_P(DefaultStorePathTest, FollowsTheEnvironmentAndCreatesTheFolder) {
    const PathCase& c = GetParam();
    auto inDir = [&](const std::optional<std::string>& rel) -> std::optional<std::string> {
        if (!rel || rel->empty()) {
            return rel;
        }
        return (*rel)[0] == '@' ? rel->substr(1) : dir.file(*rel);
    };
    EnvVar store("TAVENOR_STORE", inDir(c.store));
    EnvVar data("XDG_DATA_HOME", inDir(c.dataHome));
    EnvVar home("HOME", dir.file("home"));

    const std::string path = engine::defaultStorePath();
    EXPECT_EQ(path, dir.file(c.expected));
    EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path())) << path;
    EXPECT_FALSE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultStorePathTest, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ProcessStoreTest, InstalledStoreServesTheGameAndNullRestoresMemory) {
    storetest::TempDir dir;
    const std::string path = dir.file("save.db");
    engine::installSettings(nullptr);
    engine::settings().setInt("GameGold", 5);
    EXPECT_EQ(engine::settings().getInt("GameGold", 0), 5);
    EXPECT_FALSE(engine::flushForTest(engine::settings()));

    engine::installSettings(engine::openSqliteStore(path));
    EXPECT_TRUE(engine::flushForTest(engine::settings()));
    EXPECT_EQ(engine::settings().getInt("GameGold", 0), 0);
    {
        engine::StoreBatch batch;
        engine::settings().setInt("GameGold", 3000);
        engine::settings().setInt("NowDay", 23);
    }

    // Installing null closes the file store and leaves a fresh memory store.
    engine::installSettings(nullptr);
    EXPECT_FALSE(engine::flushForTest(engine::settings()));
    EXPECT_EQ(engine::settings().getInt("GameGold", 0), 0);
    EXPECT_FALSE(fs::exists(path + "-wal"));
    auto reopened = engine::openSqliteStore(path);
    EXPECT_EQ(reopened->getInt("GameGold", 0), 3000);
    EXPECT_EQ(reopened->getInt("NowDay", 0), 23);
}

}  // namespace
