// SPDX-License-Identifier: MIT
// A good save that only cannot be used as it is (no rights on its folder, its file or its
// -shm) is never set aside or changed, and the game says so once. A read-only file is meant
// to stay as it is: the game plays from memory, with the saved values when the file can be
// read. Otherwise the writes wait in the pending log and reach the save once it can be
// written again.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "engine/store/sqlite/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using storetest::LogCapture;

struct UnusableCase {
    const char* name;
    bool killed;  // the last writer was killed, so its log is still there
    // Takes rights away from what lies at `path`, and gives them back.
    std::function<void(const fs::path& dir, const std::string& path)> restrict;
    std::function<void(const fs::path& dir, const std::string& path)> restore;
    int goldRead;      // what the game reads while it cannot write
    bool keepsWrites;  // the save's own file can be written: its pending log takes the writes
};

void PrintTo(const UnusableCase& c, std::ostream* os) {
    *os << c.name;
}

// Quiet when the file is gone: a store that set it aside has already failed the test.
void mode(const fs::path& p, fs::perms perms) {
    std::error_code ec;
    fs::permissions(p, perms, ec);
}

const auto kDirOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
const auto kDirReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
const auto kFileOpen = fs::perms::owner_read | fs::perms::owner_write;

const UnusableCase kCases[] = {
    {"read_only_folder", false,
     [](const fs::path& dir, const std::string&) { mode(dir, kDirReadOnly); },
     [](const fs::path& dir, const std::string&) { mode(dir, kDirOpen); }, 3000, true},
    {"read_only_folder_and_file", false,
     [](const fs::path& dir, const std::string& path) {
         mode(path, fs::perms::owner_read);
         mode(dir, kDirReadOnly);
     },
     [](const fs::path& dir, const std::string& path) {
         mode(dir, kDirOpen);
         mode(path, kFileOpen);
     },
     3000, false},
    {"read_only_file", false,
     [](const fs::path&, const std::string& path) { mode(path, fs::perms::owner_read); },
     [](const fs::path&, const std::string& path) { mode(path, kFileOpen); }, 3000, false},
    {"read_only_file_with_a_live_log", true,
     [](const fs::path&, const std::string& path) {
         for (const char* suffix : {"", "-wal", "-shm"}) {
             mode(path + suffix, fs::perms::owner_read);
         }
     },
     [](const fs::path&, const std::string& path) {
         for (const char* suffix : {"", "-wal", "-shm"}) {
             mode(path + suffix, kFileOpen);
         }
     },
     3000, false},
    // The values are in the log, which cannot be read without its index.
    {"unreadable_shm", true,
     [](const fs::path&, const std::string& path) { mode(path + "-shm", fs::perms::none); },
     [](const fs::path&, const std::string& path) { mode(path + "-shm", kFileOpen); }, 0, true},
};

// The names and bytes of everything in `dir`, but for the pending log unless `withPending`.
std::string snapshot(const fs::path& dir, bool withPending) {
    std::string all;
    for (const auto& name : storetest::namesStartingWith(dir, "")) {
        if (withPending || name != "save.db.pending") {
            all += name + "=" + storetest::readBytes((dir / name).string()) + ";";
        }
    }
    return all;
}

int goldInFile(const std::string& path) {
    return static_cast<int>(
        engine::sqlite::readStoreValues(path).get("GameGold", engine::StoreType::Int).value_or(-1));
}

// What the game saw, as "name=value" lines, worked out in the unprivileged child.
std::map<std::string, std::string> play(const UnusableCase& c, const fs::path& dir,
                                        const std::string& path) {
    std::string report = storetest::runUnprivileged(dir, [&]() -> std::string {
        auto save = [](engine::SettingsStore& s) {
            s.setInt("GameGold", 3000);
            s.setInt("GameMission", 4);
        };
        if (c.killed) {
            storetest::writeThenDie(path, save);
        } else {
            save(*engine::openSqliteStore(path));
        }
        c.restrict(dir, path);
        const std::string before = snapshot(dir, !c.keepsWrites);
        std::ostringstream out;
        {
            LogCapture log;
            auto store = engine::openSqliteStore(path);
            out << "gold=" << store->getInt("GameGold", 0) << "\n";
            out << "file_store=" << engine::flushForTest(*store) << "\n";
            store->setInt("GameGold", 10);
            engine::flushForTest(*store);
            out << "plays=" << store->getInt("GameGold", 0) << "\n";
            out << "untouched=" << (snapshot(dir, !c.keepsWrites) == before) << "\n";
            out << "set_aside=" << storetest::namesStartingWith(dir, "save.db.corrupt").size()
                << "\n";
            c.restore(dir, path);
            // The writer tries again, and the file can be written now.
            engine::flushForTest(*store);
            out << "in_file_after_restore=" << goldInFile(path) << "\n";
            store.reset();
            out << "log_lines=" << log.lines().size() << "\n";
            for (const auto& line : log.lines()) {
                out << "log=" << line.tag << ": " << line.text << "\n";
            }
        }
        out << "gold_later=" << engine::openSqliteStore(path)->getInt("GameGold", 0) << "\n";
        return out.str();
    });
    std::map<std::string, std::string> fields;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        auto eq = line.find('=');
        const std::string name = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
        // The first of each: the log's lines come in order.
        fields.emplace(name, value);
    }
    if (fields.empty()) {
        fields["failure"] = report;
    }
    return fields;
}

class UnusableStoreTest : public testing::TestWithParam<UnusableCase> {
  protected:
    storetest::TempDir dir;
    std::string path = dir.file("save.db");
};

TEST_P(UnusableStoreTest, IsNeverSetAsideOrChangedWhileItCannotBeWritten) {
    const UnusableCase& c = GetParam();
    auto seen = play(c, dir.path(), path);
    ASSERT_FALSE(seen.count("failure")) << seen["failure"];
    EXPECT_EQ(seen["gold"], std::to_string(c.goldRead));
    EXPECT_EQ(seen["file_store"], c.keepsWrites ? "1" : "0");
    EXPECT_EQ(seen["plays"], "10");
    EXPECT_EQ(seen["untouched"], "1");
    EXPECT_EQ(seen["set_aside"], "0");
    // One line when it opens; a save that takes writes again says so.
    ASSERT_EQ(seen["log_lines"], c.keepsWrites ? "2" : "1") << seen["log"];
    EXPECT_NE(seen["log"].find("store: settings store " + path), std::string::npos) << seen["log"];
    EXPECT_NE(seen["log"].find(c.keepsWrites ? "the writes wait in " + path + ".pending"
                                             : std::string("in memory only")),
              std::string::npos)
        << seen["log"];
    // Once the rights are back, the save holds what was played while it could not be
    // written, or is the one that was there.
    EXPECT_EQ(seen["in_file_after_restore"], c.keepsWrites ? "10" : "3000");
    EXPECT_EQ(seen["gold_later"], c.keepsWrites ? "10" : "3000");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableStoreTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UnusableCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
