// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/store/sqlite/PendingLog.h"
#include "engine/store/sqlite/Sqlite.h"

namespace engine::sqlite {

// Copies the pending writes into the save's file and checkpoints it, on a thread that owns
// the store's connection. The main thread only appends to the pending log, so it never
// waits for the file, for its locks or for a disk sync.
class SaveWriter {
  public:
    // A write is synced at most this long after it was copied, plus one checkpoint (a few
    // ms, 50 ms seen under heavy load): within the quarter-second budget. Waiting gathers a
    // burst of writes into one sync.
    static constexpr std::chrono::milliseconds kDelay{150};
    // A copy the file refused (a full disk), or a save that could not be opened for writes,
    // is tried again this often.
    static constexpr std::chrono::milliseconds kRetry{1000};

    // `db` must be ready for writes, or null when the save at `path` cannot be written now
    // (a full disk, no rights on its folder): the writes then wait in `log` and the thread
    // opens the save again on the retry timer until it can. The thread uses its connection
    // alone. When the writes cannot be prepared on `db`, SQLite's message is in `why` and the
    // thread starts without it.
    static std::unique_ptr<SaveWriter> start(std::string path, Db db, PendingLog& log,
                                             std::string& why);
    // Copies what is left, runs a last checkpoint and joins the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Main thread, after a publish.
    void noteWrite();
    // Returns once every write published before the call was copied into the file's log
    // (or tried, when the file refuses it), and with `checkpoint` copied into the file
    // itself and synced.
    void flush(bool checkpoint);

  private:
    SaveWriter(std::string path, PendingLog& log);
    bool prepare(Db db, std::string& why);
    bool connect();  // false while the save cannot be written
    void run();
    bool copyPending();  // false when the file refused what is pending
    bool checkpoint();   // false when frames are left in the log
    bool check(int rc, const char* what, const std::string& key);

    const std::string mPath;
    PendingLog& mLog;
    Db mDb;  // the thread's alone; null while the save cannot be written
    Statement mUpsert;
    Statement mBegin;
    Statement mCommit;
    Statement mRollback;
    bool mRefused = false;  // the last copy failed: logged once until one succeeds
    bool mCheckpointFailing = false;
    bool mUnsynced = false;  // copied, not checkpointed yet
    std::chrono::steady_clock::time_point mFirstUnsynced;

    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mDone;
    bool mStop = false;
    bool mNoted = true;  // the first round copies what an earlier run left
    std::uint64_t mFlushAsked = 0;
    std::uint64_t mFlushDone = 0;
    bool mCheckpointAsked = false;

    std::thread mThread;
};

}  // namespace engine::sqlite
