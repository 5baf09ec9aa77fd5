// A write returns before the save's file holds it: it waits in "<save>.pending", which outlives
// a killed game. A start copies what it finds there, unless the system restarted since or the
// log is damaged, and a log it cannot trust never keeps the save from opening.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "StoreTestSupport.h"
#include "TestDisk.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/PendingLog.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "engine/store/sqlite/StoreFile.h"

namespace {

using storetest::LogCapture;

class PendingWritesTest : public testing::Test {
  protected:
    ~PendingWritesTest() override { engine::sqlite::setBootIdSource(nullptr); }

    // A game that saved 100 gold, then made a purchase whose writes returned while its disk
    // stalled, and was killed before its writer could copy them.
    void killWhileTheDiskStalls() {
        {
            auto store = engine::openSqliteStore(path);
            store->setInt("GameGold", 100);
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::fflush(nullptr);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(fds[0]);
            auto store = engine::openSqliteStore(path);
            engine::flushForTest(*store);
            storetest::TestDisk::stall(true);
            {
                engine::StoreBatch batch(*store);
                store->setInt("GameGold", 40);
                store->setBool("Skin_2_1", true);
            }
            store->setInt("GameMission", 7);
            const char done = 1;
            if (write(fds[1], &done, 1) != 1) {
                _exit(3);
            }
            pause();
            _exit(4);
        }
        close(fds[1]);
        // Ten seconds only keep a broken store from hanging the test.
        pollfd wait{fds[0], POLLIN, 0};
        const bool returned = poll(&wait, 1, 10000) == 1;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(returned) << "the writes waited for the stalled disk";
        // The file itself never got them.
        engine::StoreValues inFile = engine::sqlite::readStoreValues(path);
        ASSERT_EQ(inFile.get("GameGold", engine::StoreType::Int), 100.0);
        ASSERT_FALSE(inFile.get("GameMission", engine::StoreType::Int));
    }

    bool logged(const LogCapture& log, const std::string& text) {
        for (const auto& line : log.lines()) {
            if (line.tag == "store" && line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    storetest::TempDir dir;
    std::string path = dir.file("save.db");
    std::string pending = path + ".pending";
    storetest::TestDisk disk;
};

TEST_F(PendingWritesTest, WritesThatReturnedSurviveAKillBeforeTheFileHasThem) {
    killWhileTheDiskStalls();
    if (HasFatalFailure()) {
        return;
    }
    LogCapture log;
    {
        auto store = engine::openSqliteStore(path);
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
        EXPECT_EQ(store->getInt("GameGold", 0), 40);
        EXPECT_TRUE(store->getBool("Skin_2_1", false));
        EXPECT_EQ(store->getInt("GameMission", 0), 7);
        ASSERT_TRUE(engine::flushForTest(*store));
        EXPECT_EQ(engine::sqlite::readStoreValues(path).get("GameMission", engine::StoreType::Int),
                  7.0)
            << "the start copies them into the file";
    }
    EXPECT_EQ(engine::openSqliteStore(path)->getInt("GameGold", 0), 40);
}

TEST_F(PendingWritesTest, AfterASystemRestartTheyAreDroppedForWhatTheFileHolds) {
    killWhileTheDiskStalls();
    if (HasFatalFailure()) {
        return;
    }
    engine::sqlite::setBootIdSource([] { return std::string("a later boot"); });
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    EXPECT_TRUE(logged(
        log, "pending writes in " + pending + " may be from before the system restarted: dropped"));
    EXPECT_EQ(store->getInt("GameGold", 0), 100);
    EXPECT_FALSE(store->getBool("Skin_2_1", false));
    EXPECT_EQ(store->getInt("GameMission", 0), 0);
    // And the log goes on from there.
    store->setInt("GameMission", 2);
    store.reset();
    EXPECT_EQ(engine::openSqliteStore(path)->getInt("GameMission", 0), 2);
}

// The header's layout: 8 bytes of name, the capacity and a zero (4 bytes each), 48 bytes of
// boot id, then the published and applied positions (8 bytes each); the ring starts at 4096.
struct Damage {
    const char* name;
    std::function<void(const std::string& file)> apply;
    const char* why;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

void overwrite(const std::string& file, long at, const std::string& bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string u64(std::uint64_t v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// Where the first record not applied yet starts in the file.
long firstRecord(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    f.seekg(72);
    std::uint64_t applied = 0;
    f.read(reinterpret_cast<char*>(&applied), sizeof applied);
    return 4096 + static_cast<long>(applied);
}

const Damage kDamages[] = {
    {"cut_short", [](const std::string& f) { std::filesystem::resize_file(f, 100); },
     "(100 bytes)"},
    {"not_a_log", [](const std::string& f) { overwrite(f, 0, "NOTALOG!"); },
     "not a log of pending writes"},
    {"applied_after_published", [](const std::string& f) { overwrite(f, 72, u64(1u << 30)); },
     "its positions do not fit together"},
    {"more_than_the_ring", [](const std::string& f) { overwrite(f, 64, u64(1u << 30)); },
     "its positions do not fit together"},
    {"unknown_type",
     [](const std::string& f) { overwrite(f, firstRecord(f), std::string(1, '\x07')); },
     "a record is not one the game writes"},
    // Written as a whole number and read back so, or the next start would find a bad row.
    {"a_whole_number_that_is_not",
     [](const std::string& f) {
         overwrite(f, firstRecord(f) + 4, std::string("\0\0\0\0\0\x40\x44\x40", 8));
     },
     "a record is not one the game writes"},
    {"key_past_the_end", [](const std::string& f) { overwrite(f, firstRecord(f) + 2, "\xff\xff"); },
     "a record is cut short"},
};

class DamagedPendingWritesTest : public PendingWritesTest,
                                 public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPendingWritesTest, AreDroppedAndTheSaveOpensWithWhatTheFileHolds) {
    killWhileTheDiskStalls();
    if (HasFatalFailure()) {
        return;
    }
    GetParam().apply(pending);
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    EXPECT_TRUE(logged(log, std::string("pending writes in ") + pending + " are damaged " +
                                (GetParam().why[0] == '(' ? "" : "(") + GetParam().why))
        << (log.lines().empty() ? "no log line" : log.lines()[0].text);
    EXPECT_EQ(store->getInt("GameGold", 0), 100);
    EXPECT_EQ(store->getInt("GameMission", 0), 0);
    store->setInt("GameMission", 3);
    ASSERT_TRUE(engine::flushForTest(*store));
    store.reset();
    LogCapture later;
    EXPECT_EQ(engine::openSqliteStore(path)->getInt("GameMission", 0), 3);
    EXPECT_TRUE(later.lines().empty()) << later.lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPendingWritesTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
