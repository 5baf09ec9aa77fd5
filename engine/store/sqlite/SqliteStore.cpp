// SPDX-License-Identifier: MIT
#include "engine/store/sqlite/SqliteStore.h"

#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/StoreValues.h"
#include "engine/store/memory/MemoryStore.h"
#include "engine/store/sqlite/PendingLog.h"
#include "engine/store/sqlite/SaveWriter.h"
#include "engine/store/sqlite/StoreFile.h"
#include "engine/store/sqlite/StoreLock.h"

namespace engine {
namespace {

// Every write goes into the pending log and returns; the writer thread puts it in the file.
class SqliteStore final : public CachedStore {
  public:
    SqliteStore(sqlite::StoreLock lock, std::unique_ptr<sqlite::PendingLog> log,
                std::unique_ptr<sqlite::SaveWriter> writer, StoreValues values)
        : CachedStore(std::move(values)),
          mLock(std::move(lock)),
          mLog(std::move(log)),
          mWriter(std::move(writer)) {}

    ~SqliteStore() override {
        if (mBatchDepth > 0) {
            logTagged(LogLevel::Error, "store", "store closed inside a batch: committing it");
            mBatchDepth = 1;
            endBatch();
        }
        if (hasUnsaved()) {
            // A last try for the values a full log turned away, once the writer has made
            // what room it can.
            mWriter->flush(false);
            placeTogether(unsaved());
        }
        // The writer copies what is left and runs a last checkpoint.
        mWriter.reset();
        std::uint64_t end = 0;
        const auto left = mLog->unapplied(&end);
        if (!left.empty() && !mLog->path().empty()) {
            logTagged(LogLevel::Error, "store",
                      "closed with writes not in the save yet: %zu, first \"%s\": kept in %s "
                      "for the next start",
                      left.size(), left[0].key.c_str(), mLog->path().c_str());
        }
        auto lost = unsaved();
        if (mLog->path().empty()) {
            lost.insert(lost.end(), left.begin(), left.end());
        }
        if (!lost.empty()) {
            logTagged(LogLevel::Error, "store", "closed with values not saved: %zu, first \"%s\"",
                      lost.size(), lost[0].key.c_str());
        }
    }

    // Implements SettingsStore
    void beginBatch() override {
        if (mBatchDepth++ > 0) {
            return;
        }
        mBatchKeys.clear();
        mBatchFailed = false;
        // Values a full log turned away earlier go with the batch.
        for (const auto& entry : unsaved()) {
            persist(entry.key, entry.type, entry.value);
        }
    }

    void endBatch() override {
        if (mBatchDepth == 0) {
            logTagged(LogLevel::Error, "store", "endBatch without beginBatch");
            return;
        }
        if (--mBatchDepth > 0) {
            return;
        }
        if (mBatchFailed) {
            // All of the batch or nothing: a purchase must not keep half its writes. What
            // was in it is placed again with the next write.
            mLog->dropUnpublished();
            for (const auto& key : mBatchKeys) {
                markUnsaved(key);
            }
            noteFull(*mBatchKeys.begin());
            return;
        }
        published();
        for (const auto& key : mBatchKeys) {
            markSaved(key);
        }
    }

    void flush(bool checkpoint) { mWriter->flush(checkpoint); }

  protected:
    // Implements CachedStore
    bool persist(std::string_view key, StoreType type, double value) override {
        if (mBatchDepth > 0) {
            mBatchKeys.emplace(key);
            mBatchFailed = mBatchFailed || !mLog->append(key, type, value);
            return true;  // the end of the batch decides
        }
        if (!hasUnsaved()) {
            if (!mLog->append(key, type, value)) {
                noteFull(key);
                return false;
            }
            published();
            return true;
        }
        // Values a full log turned away earlier go with this one.
        auto entries = unsaved();
        entries.push_back({std::string(key), type, value});
        if (!placeTogether(entries)) {
            noteFull(key);
            return false;
        }
        for (const auto& entry : entries) {
            markSaved(entry.key);
        }
        return true;
    }

  private:
    // One group: the file takes all of them or none.
    bool placeTogether(const std::vector<StoreEntry>& entries) {
        for (const auto& entry : entries) {
            if (!mLog->append(entry.key, entry.type, entry.value)) {
                mLog->dropUnpublished();
                return false;
            }
        }
        published();
        return true;
    }

    void published() {
        mLog->publish();
        mWriter->noteWrite();
        mFull = false;
    }

    // The log fills only while the save refuses writes for long: say so once.
    void noteFull(std::string_view key) {
        if (!mFull) {
            std::string name(key);
            logTagged(LogLevel::Error, "store",
                      "cannot write %s: the log of writes not yet in the save is full, so "
                      "it is kept in memory until the save takes writes",
                      name.c_str());
        }
        mFull = true;
    }

    sqlite::StoreLock mLock;  // released once the writer's connection is closed
    std::unique_ptr<sqlite::PendingLog> mLog;
    std::unique_ptr<sqlite::SaveWriter> mWriter;  // reads mLog
    int mBatchDepth = 0;
    std::set<std::string, std::less<>> mBatchKeys;  // written in the open batch
    bool mBatchFailed = false;
    bool mFull = false;
};

// The values a start plays with when it cannot write: the file's, then the pending writes
// an earlier run left, read without changing anything, so that every way of opening a save
// reads what was acknowledged.
std::unique_ptr<SettingsStore> readOnlyStore(const std::string& path, StoreValues values) {
    for (const auto& entry : sqlite::PendingLog::read(path)) {
        values.set(entry.key, entry.type, entry.value);
    }
    return std::make_unique<MemoryStore>(std::move(values));
}

// A save file without write rights for us, or on a read-only file system: someone means it
// to stay as it is.
bool fileIsReadOnly(const std::string& path) {
    if (access(path.c_str(), F_OK) != 0) {
        return false;
    }
    return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

}  // namespace

std::unique_ptr<SettingsStore> openSqliteStore(const std::string& path, bool* inUse) {
    if (const std::string kind = whyNotASaveFile(path); !kind.empty()) {
        // Never moved aside: it may be a folder of anything, even the game's own data.
        logTagged(LogLevel::Error, "store",
                  "settings store %s is %s, not a file: progress is kept in memory only",
                  path.c_str(), kind.c_str());
        return std::make_unique<MemoryStore>();
    }
    sqlite::StoreLock lock(path);
    if (inUse) {
        *inUse = lock.state() == sqlite::StoreLock::State::HeldElsewhere;
    }
    if (lock.state() == sqlite::StoreLock::State::HeldElsewhere) {
        logTagged(LogLevel::Error, "store",
                  "settings store %s is in use by another copy of the game: playing without "
                  "saving",
                  path.c_str());
        return readOnlyStore(path, sqlite::readStoreValues(path));
    }
    sqlite::OpenedFile file = sqlite::openStoreFile(path);
    if (!file.db && fileIsReadOnly(path)) {
        // Made so on purpose: nothing is written beside it either.
        logTagged(LogLevel::Error, "store", "%s: progress is kept in memory only",
                  file.unwritable.c_str());
        return readOnlyStore(path, std::move(file.values));
    }
    // Also when the save cannot be written now (a full disk, no room for its -shm, no rights
    // on its folder): the pending log holds the writes until the writer can open it.
    std::string whyInMemory;
    auto log = sqlite::PendingLog::open(path, file.db ? nullptr : &whyInMemory);
    if (!log) {
        logTagged(LogLevel::Error, "store",
                  "settings store %s: no memory for its pending writes: progress is kept in "
                  "memory only",
                  path.c_str());
        return file.db ? std::make_unique<MemoryStore>(std::move(file.values))
                       : readOnlyStore(path, std::move(file.values));
    }
    if (!file.db) {
        if (log->path().empty()) {
            logTagged(
                LogLevel::Error, "store",
                "%s: progress is kept in memory until the save can be written (cannot map %s: %s)",
                file.unwritable.c_str(), (path + ".pending").c_str(), whyInMemory.c_str());
        } else {
            logTagged(LogLevel::Error, "store",
                      "%s: the writes wait in %s until the save can be written",
                      file.unwritable.c_str(), log->path().c_str());
        }
    }
    // What an earlier run placed but had not copied yet was written all the same.
    std::uint64_t end = 0;
    for (const auto& entry : log->unapplied(&end)) {
        file.values.set(entry.key, entry.type, entry.value);
    }
    std::string why;
    const bool writable = file.db != nullptr;
    auto writer = sqlite::SaveWriter::start(path, std::move(file.db), *log, why);
    if (writable && !why.empty()) {
        logTagged(LogLevel::Error, "store",
                  "settings store %s: cannot prepare writes (%s): they wait in %s until it can "
                  "be written",
                  path.c_str(), why.c_str(), log->path().empty() ? "memory" : log->path().c_str());
    }
    return std::make_unique<SqliteStore>(std::move(lock), std::move(log), std::move(writer),
                                         std::move(file.values));
}

bool flushForTest(SettingsStore& store, FlushTo to) {
    auto* file = dynamic_cast<SqliteStore*>(&store);
    if (!file) {
        return false;
    }
    file->flush(to == FlushTo::File);
    return true;
}

}  // namespace engine
