#include "engine/store/sqlite/Checkpointer.h"

#include "engine/base/Log.h"
#include "engine/store/sqlite/SqliteStore.h"
#include "engine/store/sqlite/StoreFile.h"

namespace engine::sqlite {
namespace {

// Four times the log's size limit, in 4 KiB pages.
constexpr int kRestartFrames = static_cast<int>(4 * kStoreLogSizeLimit / 4096);

}  // namespace

std::unique_ptr<Checkpointer> Checkpointer::start(const std::string& path) {
    int rc;
    std::string why;
    Db db = openDb(path, SQLITE_OPEN_READWRITE, rc, why);
    if (db && (rc = configureConnection(db.get())) != SQLITE_OK) {
        why = sqlite3_errmsg(db.get());
        db.reset();
    }
    if (!db) {
        logTagged(LogLevel::Error, "store", "no checkpoint thread for %s (%s)", path.c_str(),
                  why.c_str());
        return nullptr;
    }
    std::string version;
    if (runOnce(db.get(), "PRAGMA user_version", &version) != SQLITE_OK) {
        logTagged(LogLevel::Error, "store", "no checkpoint thread for %s (%s)", path.c_str(),
                  sqlite3_errmsg(db.get()));
        return nullptr;
    }
    // Writes page 1 as it is: the smallest write there is, and it changes no value.
    const std::string rewrite = "PRAGMA user_version=" + version;
    Statement restart(db.get(), rewrite.c_str(), true);
    if (!restart.ok()) {
        logTagged(LogLevel::Error, "store", "no checkpoint thread for %s (%s)", path.c_str(),
                  sqlite3_errmsg(db.get()));
        return nullptr;
    }
    return std::unique_ptr<Checkpointer>(new Checkpointer(std::move(db), std::move(restart)));
}

// The first round runs at once: it starts the log before the main thread's first write.
Checkpointer::Checkpointer(Db db, Statement restart)
    : mDb(std::move(db)),
      mRestart(std::move(restart)),
      mPending(true),
      mFirstPending(std::chrono::steady_clock::now() - kDelay),
      mThread([this] { run(); }) {}

Checkpointer::~Checkpointer() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_one();
    mThread.join();
}

void Checkpointer::noteWrite() {
    {
        std::lock_guard lock(mMutex);
        if (mPending) {
            return;
        }
        mPending = true;
        mFirstPending = std::chrono::steady_clock::now();
    }
    mWake.notify_one();
}

void Checkpointer::flush() {
    std::unique_lock lock(mMutex);
    const std::uint64_t ticket = ++mFlushAsked;
    mWake.notify_one();
    mDone.wait(lock, [&] { return mFlushDone >= ticket; });
}

void Checkpointer::run() {
    std::unique_lock lock(mMutex);
    for (;;) {
        auto flushWanted = [&] { return mStop || mFlushAsked > mFlushDone; };
        mWake.wait(lock, [&] { return mPending || flushWanted(); });
        if (!flushWanted()) {
            mWake.wait_until(lock, mFirstPending + kDelay, flushWanted);
        }
        mPending = false;
        const std::uint64_t asked = mFlushAsked;
        const bool stop = mStop;
        lock.unlock();
        const bool complete = checkpoint();
        if (complete && !stop) {
            startNewLog();
        }
        lock.lock();
        mFlushDone = asked;
        mDone.notify_all();
        if (stop) {
            return;
        }
        if (!complete && !mPending) {
            mPending = true;
            mFirstPending = std::chrono::steady_clock::now();
        }
    }
}

bool Checkpointer::checkpoint() {
    int logFrames = 0;
    int copied = 0;
    // Passive: never takes the write lock, so the main thread's writes never wait on it.
    int rc = sqlite3_wal_checkpoint_v2(mDb.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                       &copied);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        if (!mFailing) {
            logTagged(LogLevel::Error, "store", "checkpoint failed: %s", sqlite3_errmsg(mDb.get()));
        }
        mFailing = true;
        return false;
    }
    mFailing = false;
    const bool complete = rc == SQLITE_OK && copied >= logFrames;
    // The log starts over only when a write finds it fully copied; writes that keep coming
    // while checkpoints run never do, and it would grow without end. Past the bound, take
    // the write lock for one checkpoint (the writer waits that long) so the next one can.
    if (rc == SQLITE_OK && logFrames > kRestartFrames) {
        rc = sqlite3_wal_checkpoint_v2(mDb.get(), nullptr, SQLITE_CHECKPOINT_RESTART, &logFrames,
                                       &copied);
        return rc == SQLITE_OK && copied >= logFrames;
    }
    return complete;
}

// The first write after a complete checkpoint starts the log over, and syncs the log's new
// header before its first frame (without that sync, a power cut could let frames of the
// old log be replayed over newer pages). Done here, that sync never falls on the writes of
// the main thread, which then only ever append to a log already started.
void Checkpointer::startNewLog() {
    int rc = mRestart.run();
    if (rc != SQLITE_DONE && rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        logTagged(LogLevel::Error, "store", "cannot start the log over: %s",
                  sqlite3_errmsg(mDb.get()));
    }
}

}  // namespace engine::sqlite
