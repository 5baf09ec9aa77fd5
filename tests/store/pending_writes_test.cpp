// SPDX-License-Identifier: MIT
// A write returns before the save's file holds it: it waits in "<save>.pending", which outlives
// a killed game. A start copies every checked group it finds there, in order, after a restart
// of the system too, stops at the first group that does not check, and a log it cannot trust
// never keeps the save from opening.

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
#include "engine/store/sqlite/StoreLock.h"

namespace {

using storetest::LogCapture;
using storetest::logged;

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

// A clean restart after a kill keeps the pages that reached the disk, and a system whose boot
// cannot be told (a sandbox) is no reason to drop anything: every group that checks is played.
TEST_F(PendingWritesTest, AfterASystemRestartOrWithNoBootIdTheGroupsThatCheckAreReplayed) {
    for (const char* boot : {"a later boot", ""}) {
        SCOPED_TRACE(boot);
        killWhileTheDiskStalls();
        if (HasFatalFailure()) {
            return;
        }
        engine::sqlite::setBootIdSource([boot] { return std::string(boot); });
        LogCapture log;
        auto store = engine::openSqliteStore(path);
        EXPECT_EQ(store->getInt("GameGold", 0), 40);
        EXPECT_TRUE(store->getBool("Skin_2_1", false));
        EXPECT_EQ(store->getInt("GameMission", 0), 7);
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
        }
        EXPECT_EQ(logged(log, "made before the system restarted"), boot[0] != '\0');
        // And the log goes on from there.
        store->setInt("GameMission", 2);
        store.reset();
        EXPECT_EQ(engine::openSqliteStore(path)->getInt("GameMission", 0), 2);
        engine::sqlite::setBootIdSource(nullptr);
        std::filesystem::remove(path);
        std::filesystem::remove(pending);
    }
}

// A save that cannot be written now, or that another copy holds, shows the values the pending
// log holds as well, read without changing the log.
TEST_F(PendingWritesTest, EveryWayOfOpeningReadsThePendingWritesWithoutWritingThem) {
    killWhileTheDiskStalls();
    if (HasFatalFailure()) {
        return;
    }
    const std::string before = storetest::readBytes(pending);
    {
        engine::sqlite::StoreLock holder(path);
        bool inUse = false;
        auto store = engine::openSqliteStore(path, &inUse);
        EXPECT_TRUE(inUse);
        EXPECT_EQ(store->getInt("GameGold", 0), 40);
        EXPECT_TRUE(store->getBool("Skin_2_1", false));
        EXPECT_EQ(store->getInt("GameMission", 0), 7);
    }
    EXPECT_EQ(storetest::readBytes(pending), before);
    const std::string seen = storetest::runUnprivileged(dir.path(), [&] {
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        auto store = engine::openSqliteStore(path);
        return std::to_string(engine::flushForTest(*store)) + " " +
               std::to_string(store->getInt("GameGold", 0)) + " " +
               std::to_string(store->getInt("GameMission", 0));
    });
    EXPECT_EQ(seen, "0 40 7") << "a read-only save";
    EXPECT_EQ(storetest::readBytes(pending), before);
}

// The log is made under another name and renamed into place whole: what a start killed while
// making it, or a full disk, left is removed, and the next start has nothing to call damaged.
TEST_F(PendingWritesTest, APartlyMadeLogIsRemovedAndNeverTakenForDamage) {
    storetest::writeBytes(pending + ".new", std::string(1000, '\0'));
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    EXPECT_FALSE(std::filesystem::exists(pending + ".new"));
    EXPECT_EQ(std::filesystem::file_size(pending), 4096 + engine::sqlite::PendingLog::kCapacity);
    store->setInt("GameGold", 5);
    ASSERT_TRUE(engine::flushForTest(*store));
    store.reset();
    EXPECT_EQ(engine::openSqliteStore(path)->getInt("GameGold", 0), 5);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
}

// A damaged save is set aside and a fresh one begins, but the writes still pending beside it
// were acknowledged to the player and are the newest value of their keys: they are replayed
// into the fresh save, which keeps them without the rest of the old one.
TEST_F(PendingWritesTest, APendingLogBesideADamagedSaveIsReplayedIntoTheFreshOne) {
    killWhileTheDiskStalls();
    if (HasFatalFailure()) {
        return;
    }
    storetest::writeBytes(path, std::string(8192, 'x'));
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    EXPECT_FALSE(storetest::namesStartingWith(dir.path(), "save.db.corrupt").empty());
    EXPECT_TRUE(logged(log, "is not a valid store"));
    EXPECT_EQ(store->getInt("GameGold", 0), 40);
    EXPECT_TRUE(store->getBool("Skin_2_1", false));
    EXPECT_EQ(store->getInt("GameMission", 0), 7);
    ASSERT_TRUE(engine::flushForTest(*store));
    store.reset();
    const auto inFile = engine::sqlite::readStoreValues(path).entries();
    ASSERT_EQ(inFile.size(), 3u);
    EXPECT_EQ(inFile[0].key, "GameGold");
    EXPECT_EQ(inFile[0].value, 40);
}

// The header's layout: 8 bytes of name, the capacity and a zero (4 bytes each), 48 bytes of
// boot id, then the published and applied positions (8 bytes each); the ring starts at 4096.
// A group: its length and its CRC (4 bytes each), then its records: type, a zero byte, the
// key's length (2 bytes), the value (8 bytes), the key.
struct Damage {
    const char* name;
    std::function<void(const std::string& file)> apply;
    const char* line;  // the log line after "pending writes in <file> are damaged "
    int gold;          // what the start reads then
    int mission;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

void overwrite(const std::string& file, long at, const std::string& bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void flipBit(const std::string& file, long at) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(at);
    char c = 0;
    f.get(c);
    f.seekp(at);
    f.put(static_cast<char>(c ^ 0x10));
}

std::string u64(std::uint64_t v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// Where the first group not applied yet starts in the file, and the one after it.
long firstGroup(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    f.seekg(72);
    std::uint64_t applied = 0;
    f.read(reinterpret_cast<char*>(&applied), sizeof applied);
    return 4096 + static_cast<long>(applied);
}

long secondGroup(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    f.seekg(firstGroup(file));
    std::uint32_t length = 0;
    f.read(reinterpret_cast<char*>(&length), sizeof length);
    return firstGroup(file) + 8 + static_cast<long>(length);
}

// The fixture leaves two groups: the purchase (gold 40 and a skin), then mission 7.
const Damage kDamages[] = {
    {"cut_short", [](const std::string& f) { std::filesystem::resize_file(f, 100); },
     "(100 bytes): dropped", 100, 0},
    {"not_a_log", [](const std::string& f) { overwrite(f, 0, "NOTALOG!"); },
     "(not a log of pending writes): dropped", 100, 0},
    {"applied_after_published", [](const std::string& f) { overwrite(f, 72, u64(1u << 30)); },
     "(its positions do not fit together): dropped", 100, 0},
    {"more_than_the_ring", [](const std::string& f) { overwrite(f, 64, u64(1u << 30)); },
     "(its positions do not fit together): dropped", 100, 0},
    // One bit of a key: a key the game never wrote would be invented.
    {"bit_in_the_first_key", [](const std::string& f) { flipBit(f, firstGroup(f) + 8 + 12); },
     "(a group fails its checksum): 0 writes replayed, 3 dropped", 100, 0},
    // One bit of a value, in the last group: the purchase before it stands.
    {"bit_in_the_last_value", [](const std::string& f) { flipBit(f, secondGroup(f) + 8 + 6); },
     "(a group fails its checksum): 2 writes replayed, 1 dropped", 40, 0},
    {"bit_in_a_type", [](const std::string& f) { flipBit(f, secondGroup(f) + 8); },
     "(a group fails its checksum): 2 writes replayed, 1 dropped", 40, 0},
    {"length_past_the_end",
     [](const std::string& f) { overwrite(f, secondGroup(f), std::string("\xff\xff\0\0", 4)); },
     "(a group's length does not fit): 2 writes replayed, 0 or more dropped", 40, 0},
};

class DamagedPendingWritesTest : public PendingWritesTest,
                                 public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPendingWritesTest, ReplayUpToTheLastWholeGroupAndSayWhatIsDropped) {
    killWhileTheDiskStalls();
    if (HasFatalFailure()) {
        return;
    }
    GetParam().apply(pending);
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "pending writes in " + pending + " are damaged " + GetParam().line);
    EXPECT_EQ(store->getInt("GameGold", 0), GetParam().gold);
    EXPECT_EQ(store->getBool("Skin_2_1", false), GetParam().gold == 40);
    EXPECT_EQ(store->getInt("GameMission", 0), GetParam().mission);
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

// After a power cut the header's marks can be older than groups whose pages reached the disk:
// a start reads on past `published` while groups check, so that it neither stops short of
// the newest writes nor replays older ones over what the file holds.
class StaleMarksTest;

struct StaleMarks {
    const char* name;
    std::function<void(StaleMarksTest&)> make;  // the log, its marks set back after
    int gold;                                   // what the next start reads
    int mission;
};

void PrintTo(const StaleMarks& s, std::ostream* os) {
    *os << s.name;
}

// A group of one write to "GameGold": its head (8 bytes) and one record (12 + 8 bytes).
constexpr std::uint64_t kGoldGroup = 28;

void setMarks(const std::string& file, std::uint64_t applied, std::uint64_t published) {
    overwrite(file, 64, u64(published));
    overwrite(file, 72, u64(applied));
}

// Gold 10, 20, then 30, each its own group, all copied into the file.
void threeGoldGroups(const std::string& path) {
    auto store = engine::openSqliteStore(path);
    for (int gold : {10, 20, 30}) {
        store->setInt("GameGold", gold);
    }
}

class StaleMarksTest : public PendingWritesTest, public testing::WithParamInterface<StaleMarks> {
  public:
    void killWhileTheDiskStalls() { PendingWritesTest::killWhileTheDiskStalls(); }
    std::string pendingFile() const { return pending; }
    std::string saveFile() const { return path; }
};

const StaleMarks kStaleMarks[] = {
    // The file holds 30; marks that say only the first group was written would put 10 back.
    {"the_file_holds_newer_values",
     [](StaleMarksTest& s) {
         threeGoldGroups(s.saveFile());
         setMarks(s.pendingFile(), 0, kGoldGroup);
     },
     30, 0},
    // The file holds 100; the purchase and the mission lie wholly past the mark.
    {"the_ring_holds_newer_values",
     [](StaleMarksTest& s) {
         s.killWhileTheDiskStalls();
         const long applied = firstGroup(s.pendingFile()) - 4096;
         setMarks(s.pendingFile(), applied, applied);
     },
     40, 7},
    // A start that stopped at a group that did not check wrote on from there; a group left
    // from before that start, further on, must not come back after the newer one.
    {"a_group_left_from_before_a_start",
     [](StaleMarksTest& s) {
         threeGoldGroups(s.saveFile());
         setMarks(s.pendingFile(), kGoldGroup, kGoldGroup);
         flipBit(s.pendingFile(), 4096 + kGoldGroup + 8 + 6);  // the group of 20
         engine::openSqliteStore(s.saveFile())->setInt("GameGold", 25);
         setMarks(s.pendingFile(), kGoldGroup, kGoldGroup);
     },
     25, 0},
};

TEST_P(StaleMarksTest, ReplayReadsOnPastTheMarkWhileGroupsCheck) {
    GetParam().make(*this);
    if (HasFatalFailure()) {
        return;
    }
    {
        auto store = engine::openSqliteStore(path);
        EXPECT_EQ(store->getInt("GameGold", 0), GetParam().gold);
        EXPECT_EQ(store->getInt("GameMission", 0), GetParam().mission);
        ASSERT_TRUE(engine::flushForTest(*store));
    }
    EXPECT_EQ(engine::sqlite::readStoreValues(path).get("GameGold", engine::StoreType::Int),
              GetParam().gold)
        << "the file holds the newest value";
    LogCapture later;
    EXPECT_EQ(engine::openSqliteStore(path)->getInt("GameGold", 0), GetParam().gold);
    EXPECT_TRUE(later.lines().empty()) << later.lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleMarksTest, testing::ValuesIn(kStaleMarks),
                         [](const testing::TestParamInfo<StaleMarks>& info) {
                             return std::string(info.param.name);
                         });

// The writes a game of the earlier format left pending are played once by that format's rule
// (trusted within the boot that wrote them), so that an update loses none of them.
class OldPendingWritesTest : public PendingWritesTest {
  protected:
    // A log as the earlier format wrote it: no groups, no checksums.
    void writeOldLog(const std::string& boot) {
        std::string image(4096 + engine::sqlite::PendingLog::kCapacity, '\0');
        std::string ring;
        auto record = [&](const std::string& key, engine::StoreType type, double value) {
            ring += static_cast<char>(type);
            ring += '\0';
            ring += static_cast<char>(key.size() & 0xff);
            ring += static_cast<char>(key.size() >> 8);
            ring.append(reinterpret_cast<const char*>(&value), sizeof value);
            ring += key;
        };
        record("GameGold", engine::StoreType::Int, 40);
        record("Skin_2_1", engine::StoreType::Bool, 1);
        image.replace(0, 8, "TVRPEND1");
        const std::uint32_t capacity = engine::sqlite::PendingLog::kCapacity;
        image.replace(8, 4, reinterpret_cast<const char*>(&capacity), 4);
        image.replace(16, boot.size(), boot);
        image.replace(64, 8, u64(ring.size()));
        image.replace(4096, ring.size(), ring);
        storetest::writeBytes(pending, image);
    }
};

TEST_F(OldPendingWritesTest, AreCarriedOverOnceWithinTheirBoot) {
    engine::openSqliteStore(path)->setInt("GameGold", 100);
    engine::sqlite::setBootIdSource([] { return std::string("this boot"); });
    writeOldLog("this boot");
    {
        LogCapture log;
        auto store = engine::openSqliteStore(path);
        EXPECT_EQ(store->getInt("GameGold", 0), 40);
        EXPECT_TRUE(store->getBool("Skin_2_1", false));
        EXPECT_TRUE(logged(log, "are of an earlier version: 2 carried over"));
    }
    LogCapture later;
    EXPECT_EQ(engine::openSqliteStore(path)->getInt("GameGold", 0), 40);
    EXPECT_TRUE(later.lines().empty()) << later.lines()[0].text;
}

TEST_F(OldPendingWritesTest, FromAnotherBootAreDroppedAsThatFormatDid) {
    engine::openSqliteStore(path)->setInt("GameGold", 100);
    engine::sqlite::setBootIdSource([] { return std::string("this boot"); });
    writeOldLog("an earlier boot");
    LogCapture log;
    auto store = engine::openSqliteStore(path);
    EXPECT_EQ(store->getInt("GameGold", 0), 100);
    EXPECT_TRUE(logged(log, "of an earlier version, from before the system restarted"));
}

}  // namespace
