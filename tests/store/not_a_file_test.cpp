// SPDX-License-Identifier: MIT
// A save path that is not a regular file (a folder, a FIFO, a device) is refused as it is:
// nothing is moved or made beside it, and the game plays from memory with one line saying why.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using storetest::LogCapture;

struct NotAFile {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* kind;
};

void PrintTo(const NotAFile& c, std::ostream* os) {
    *os << c.name;
}

const NotAFile kCases[] = {
    {"folder",
     [](const std::string& p) {
         fs::create_directories(p);
         std::ofstream(p + "/keep.txt") << "data";
     },
     "a folder"},
    {"link_to_a_folder",
     [](const std::string& p) {
         fs::create_directories(p + ".real");
         fs::create_directory_symlink(p + ".real", p);
     },
     "a folder"},
    {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
    {"device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, "a device"},
};

// The names and bytes of everything under `dir`, links not followed.
std::string snapshot(const fs::path& dir) {
    std::string all;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        all +=
            e.path().string() +
            (e.is_regular_file() && !e.is_symlink() ? "=" + storetest::readBytes(e.path().string())
                                                    : "") +
            ";";
    }
    return all;
}

class NotAFileTest : public testing::TestWithParam<NotAFile> {
  protected:
    storetest::TempDir dir;
    std::string path = dir.file("save.db");
};

TEST_P(NotAFileTest, IsRefusedWithOneLineAndNothingMoves) {
    GetParam().make(path);
    const std::string before = snapshot(dir.path());
    EXPECT_EQ(engine::whyNotASaveFile(path), GetParam().kind);
    {
        LogCapture log;
        auto store = engine::openSqliteStore(path);
        EXPECT_FALSE(engine::flushForTest(*store)) << "a memory store";
        store->setInt("GameGold", 10);
        EXPECT_EQ(store->getInt("GameGold", 0), 10);
        store.reset();
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, "settings store " + path + " is " + GetParam().kind +
                                           ", not a file: progress is kept in memory only");
    }
    EXPECT_EQ(snapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NotAFile>& info) {
                             return std::string(info.param.name);
                         });

TEST(NotAFile, ARegularFileOrNothingIsASavePath) {
    storetest::TempDir dir;
    EXPECT_EQ(engine::whyNotASaveFile(dir.file("none")), "");
    storetest::writeBytes(dir.file("file"), "x");
    EXPECT_EQ(engine::whyNotASaveFile(dir.file("file")), "");
}

}  // namespace
