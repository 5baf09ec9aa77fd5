#pragma once

#include <atomic>

#include <sqlite3.h>

namespace storetest {

// While it lives, every SQLite file opened in this process goes through a layer over the
// system's files that counts the syncs each thread makes, and whose writes fail as on a
// full disk once fill(true) was called.
class TestDisk {
  public:
    TestDisk();
    ~TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    void fill(bool full) { full_.store(full); }
    static bool full() { return full_.load(); }
    // Syncs made by the calling thread so far.
    static int syncsOnThisThread() { return syncs_; }
    static void countSync() { ++syncs_; }

  private:
    sqlite3_vfs mVfs{};
    sqlite3_vfs* mReal = nullptr;
    static std::atomic<bool> full_;
    static thread_local int syncs_;
};

}  // namespace storetest
