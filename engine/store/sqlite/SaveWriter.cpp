// SPDX-License-Identifier: MIT
#include "engine/store/sqlite/SaveWriter.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ThreadPriority.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "engine/store/sqlite/StoreFile.h"

namespace engine::sqlite {

std::unique_ptr<SaveWriter> SaveWriter::start(std::string path, Db db, PendingLog& log,
                                              std::string& why) {
    std::unique_ptr<SaveWriter> writer(new SaveWriter(std::move(path), log));
    if (db) {
        writer->prepare(std::move(db), why);
    }
    // Until a connection is made the file refuses the writes: the first one made says so.
    writer->mRefused = !writer->mDb;
    writer->mThread = std::thread([w = writer.get()] { w->run(); });
    return writer;
}

SaveWriter::SaveWriter(std::string path, PendingLog& log) : mPath(std::move(path)), mLog(log) {}

bool SaveWriter::prepare(Db db, std::string& why) {
    Statement upsert(db.get(),
                     "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     true);
    Statement begin(db.get(), "BEGIN", true);
    Statement commit(db.get(), "COMMIT", true);
    Statement rollback(db.get(), "ROLLBACK", true);
    if (!upsert.ok() || !begin.ok() || !commit.ok() || !rollback.ok()) {
        why = sqlite3_errmsg(db.get());
        return false;
    }
    mUpsert = std::move(upsert);
    mBegin = std::move(begin);
    mCommit = std::move(commit);
    mRollback = std::move(rollback);
    mDb = std::move(db);
    return true;
}

bool SaveWriter::connect() {
    if (mDb) {
        return true;
    }
    // Quiet: this runs on every retry while the disk is full.
    Db db = openForWrites(mPath);
    std::string why;
    return db && prepare(std::move(db), why);
}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_one();
    mThread.join();
    // Statements go before the connection they belong to.
    mUpsert = {};
    mBegin = {};
    mCommit = {};
    mRollback = {};
}

void SaveWriter::noteWrite() {
    {
        std::lock_guard lock(mMutex);
        if (mNoted) {
            return;
        }
        mNoted = true;
    }
    mWake.notify_one();
}

void SaveWriter::flush(bool checkpoint) {
    std::unique_lock lock(mMutex);
    const std::uint64_t ticket = ++mFlushAsked;
    mCheckpointAsked = mCheckpointAsked || checkpoint;
    mWake.notify_one();
    mDone.wait(lock, [&] { return mFlushDone >= ticket; });
}

void SaveWriter::run() {
    using Clock = std::chrono::steady_clock;
    // Woken with each write: it must not take the core from the thread that wrote.
    giveWayToTheMainThread();
    std::unique_lock lock(mMutex);
    // Without a connection the first try waits for the timer: the open just failed.
    bool refused = !mDb;
    Clock::time_point retryAt = Clock::now() + kRetry;
    for (;;) {
        // While the file refuses writes, new ones wait for the next try: each try goes over
        // all that is pending.
        auto wanted = [&] { return (mNoted && !refused) || mStop || mFlushAsked > mFlushDone; };
        if (!wanted()) {
            auto until = Clock::time_point::max();
            if (mUnsynced) {
                until = mFirstUnsynced + kDelay;
            }
            if (refused) {
                until = std::min(until, retryAt);
            }
            if (until == Clock::time_point::max()) {
                mWake.wait(lock, wanted);
            } else {
                mWake.wait_until(lock, until, wanted);
            }
        }
        const bool tryCopy =
            !refused || Clock::now() >= retryAt || mStop || mFlushAsked > mFlushDone;
        if (tryCopy) {
            mNoted = false;
        }
        const std::uint64_t asked = mFlushAsked;
        const bool checkpointAsked = std::exchange(mCheckpointAsked, false);
        const bool stop = mStop;
        lock.unlock();

        if (tryCopy) {
            refused = !copyPending();
            retryAt = Clock::now() + kRetry;
        }
        if (mUnsynced && (checkpointAsked || stop || Clock::now() >= mFirstUnsynced + kDelay)) {
            mUnsynced = !checkpoint();
            if (mUnsynced) {
                mFirstUnsynced = Clock::now();
            }
        }

        lock.lock();
        mFlushDone = asked;
        mDone.notify_all();
        if (stop) {
            return;
        }
    }
}

bool SaveWriter::copyPending() {
    if (!connect()) {
        return false;
    }
    std::uint64_t end = 0;
    const std::vector<StoreEntry> entries = mLog.unapplied(&end);
    if (entries.empty()) {
        return true;
    }
    // One transaction: a batch is in the file whole or not at all.
    bool ok = check(mBegin.run(), "write", entries.front().key);
    for (size_t i = 0; ok && i < entries.size(); ++i) {
        const StoreEntry& entry = entries[i];
        sqlite3_stmt* stmt = mUpsert.get();
        sqlite3_bind_text(stmt, 1, entry.key.data(), static_cast<int>(entry.key.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, storeTypeName(entry.type), -1, SQLITE_STATIC);
        sqlite3_bind_double(stmt, 3, entry.value);
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        ok = check(rc, "write", entry.key);
    }
    ok = ok && check(mCommit.run(), "write", entries.front().key);
    if (!ok) {
        mRollback.run();
        mRefused = true;
        return false;
    }
    if (mRefused) {
        logTagged(LogLevel::Info, "store", "the save takes writes again");
        mRefused = false;
    }
    mLog.markApplied(end);
    if (!mUnsynced) {
        mUnsynced = true;
        mFirstUnsynced = std::chrono::steady_clock::now();
    }
    return true;
}

bool SaveWriter::check(int rc, const char* what, const std::string& key) {
    if (rc == SQLITE_DONE || rc == SQLITE_OK) {
        return true;
    }
    // Once per spell of refusals: a full disk is tried again every second.
    if (!mRefused) {
        logTagged(LogLevel::Error, "store", "cannot %s %s: %s", what, key.c_str(),
                  sqlite3_errmsg(mDb.get()));
    }
    return false;
}

bool SaveWriter::checkpoint() {
    int logFrames = 0;
    int copied = 0;
    // Nothing else writes the file, so this copies the whole log and empties it, unless a
    // reader (a second copy of the game opening the save) holds part of it for a moment.
    int rc = sqlite3_wal_checkpoint_v2(mDb.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames,
                                       &copied);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        if (!mCheckpointFailing) {
            logTagged(LogLevel::Error, "store", "checkpoint failed: %s", sqlite3_errmsg(mDb.get()));
        }
        mCheckpointFailing = true;
        return false;
    }
    mCheckpointFailing = false;
    return rc == SQLITE_OK && copied >= logFrames;
}

}  // namespace engine::sqlite
