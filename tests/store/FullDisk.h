#pragma once

#include <atomic>

#include <sqlite3.h>

namespace storetest {

// While it lives, every SQLite file opened in this process goes through a layer over the
// system's files whose writes fail as on a full disk once fill(true) was called.
class FullDisk {
  public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void fill(bool full) { full_.store(full); }
    static bool full() { return full_.load(); }

  private:
    sqlite3_vfs mVfs{};
    sqlite3_vfs* mReal = nullptr;
    static std::atomic<bool> full_;
};

}  // namespace storetest
