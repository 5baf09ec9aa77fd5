#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/store/sqlite/Sqlite.h"

namespace engine::sqlite {

// Copies the log into the database file, syncing both, and starts the log over, on its own
// thread and connection, so that the writes on the main thread never wait for a disk sync.
class Checkpointer {
  public:
    // A write is on disk at most this long after it returned, plus one checkpoint (a few ms,
    // 50 ms seen under heavy load): within the quarter-second budget. Waiting gathers a burst
    // of writes into one sync, and fewer syncs overlap the main thread's writes (measured:
    // p99 of a paced write 65-80 us at 150 ms, up to 250 us at 100 ms).
    static constexpr std::chrono::milliseconds kDelay{150};

    // Opens a second connection to the store; null (logged) if that fails.
    static std::unique_ptr<Checkpointer> start(const std::string& path);
    // Runs a last checkpoint and joins the thread.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Main thread, after a write has committed.
    void noteWrite();
    // Returns once every write committed before the call has been checkpointed.
    void flush();

  private:
    Checkpointer(Db db, Statement restart);
    void run();
    bool checkpoint();  // false when frames are left in the log
    void startNewLog();

    Db mDb;  // used by the thread only
    Statement mRestart;
    bool mFailing = false;

    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mDone;
    bool mStop = false;
    bool mPending = false;
    std::chrono::steady_clock::time_point mFirstPending;
    std::uint64_t mFlushAsked = 0;
    std::uint64_t mFlushDone = 0;

    std::thread mThread;
};

}  // namespace engine::sqlite
