// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>

#include <sqlite3.h>

namespace storetest {

// While it lives, every SQLite file opened in this process goes through a layer over the
// system's files that counts the syncs and file calls each thread makes, whose writes (and
// new -shm regions) fail as on a full disk once fill(true) was called, and block for as long as
// stall(true) holds.
class TestDisk {
  public:
    TestDisk();
    ~TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    void fill(bool full) { full_.store(full); }
    static bool full() { return full_.load(); }
    // A disk so slow that a write does not come back (the test kills the process).
    static void stall(bool stalled) { stalled_.store(stalled); }
    static bool stalled() { return stalled_.load(); }
    // Reads, writes, syncs and locks of SQLite's files made by the calling thread so far.
    static int callsOnThisThread() { return calls_; }
    static void countCall() { ++calls_; }
    // Syncs made by the calling thread so far.
    static int syncsOnThisThread() { return syncs_; }
    static void countSync() { ++syncs_; }

  private:
    sqlite3_vfs mVfs{};
    sqlite3_vfs* mReal = nullptr;
    static std::atomic<bool> full_;
    static std::atomic<bool> stalled_;
    static thread_local int syncs_;
    static thread_local int calls_;
};

}  // namespace storetest
