// SPDX-License-Identifier: MIT
#include "TestDisk.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace storetest {
namespace {

// Our file: the system's file follows it in the same allocation.
struct File {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* self(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

sqlite3_file* real(sqlite3_file* f) {
    return self(f)->real();
}

int xClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    TestDisk::countCall();
    return real(f)->pMethods->xRead(real(f), buf, n, at);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    TestDisk::countCall();
    while (TestDisk::stalled()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (TestDisk::full()) {
        return SQLITE_FULL;
    }
    return real(f)->pMethods->xWrite(real(f), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    TestDisk::countCall();
    TestDisk::countSync();
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int level) {
    TestDisk::countCall();
    return real(f)->pMethods->xLock(real(f), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
// The system's -shm takes room on the disk for each region it adds, and on a full disk
// fails as this does; a region already there is mapped as it is.
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (TestDisk::full() && extend) {
        int rc = real(f)->pMethods->xShmMap(real(f), region, size, 0, out);
        if (rc != SQLITE_OK || *out) {
            return rc;
        }
        return SQLITE_IOERR_SHMSIZE;
    }
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    TestDisk::countCall();
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return real(f)->pMethods->xFetch(real(f), at, n, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    return real(f)->pMethods->xUnfetch(real(f), at, p);
}

const sqlite3_io_methods kMethods = {
    3,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    xFetch,
    xUnfetch,
};

int xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* under = static_cast<sqlite3_vfs*>(vfs->pAppData);
    File* file = self(f);
    file->base.pMethods = nullptr;
    int rc = under->xOpen(under, name, file->real(), flags, outFlags);
    if (file->real()->pMethods) {
        file->base.pMethods = &kMethods;
    }
    return rc;
}

}  // namespace

std::atomic<bool> TestDisk::full_{false};
std::atomic<bool> TestDisk::stalled_{false};
thread_local int TestDisk::syncs_ = 0;
thread_local int TestDisk::calls_ = 0;

TestDisk::TestDisk() {
    mReal = sqlite3_vfs_find(nullptr);
    mVfs = *mReal;
    mVfs.iVersion = 3;
    mVfs.szOsFile = static_cast<int>(sizeof(File)) + mReal->szOsFile;
    mVfs.pNext = nullptr;
    mVfs.zName = "tavenor-full-disk";
    mVfs.pAppData = mReal;
    mVfs.xOpen = xOpen;
    // The system's other calls take their own VFS as the first argument.
    mVfs.xDelete = [](sqlite3_vfs* v, const char* n, int s) {
        auto* u = static_cast<sqlite3_vfs*>(v->pAppData);
        return u->xDelete(u, n, s);
    };
    mVfs.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* out) {
        auto* u = static_cast<sqlite3_vfs*>(v->pAppData);
        return u->xAccess(u, n, f, out);
    };
    mVfs.xFullPathname = [](sqlite3_vfs* v, const char* n, int size, char* out) {
        auto* u = static_cast<sqlite3_vfs*>(v->pAppData);
        return u->xFullPathname(u, n, size, out);
    };
    mVfs.xRandomness = [](sqlite3_vfs* v, int n, char* out) {
        auto* u = static_cast<sqlite3_vfs*>(v->pAppData);
        return u->xRandomness(u, n, out);
    };
    mVfs.xSleep = [](sqlite3_vfs* v, int us) {
        auto* u = static_cast<sqlite3_vfs*>(v->pAppData);
        return u->xSleep(u, us);
    };
    mVfs.xCurrentTime = [](sqlite3_vfs* v, double* out) {
        auto* u = static_cast<sqlite3_vfs*>(v->pAppData);
        return u->xCurrentTime(u, out);
    };
    mVfs.xGetLastError = [](sqlite3_vfs* v, int n, char* out) {
        auto* u = static_cast<sqlite3_vfs*>(v->pAppData);
        return u->xGetLastError(u, n, out);
    };
    mVfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
        auto* u = static_cast<sqlite3_vfs*>(v->pAppData);
        return u->xCurrentTimeInt64(u, out);
    };
    mVfs.xDlOpen = nullptr;
    mVfs.xDlError = nullptr;
    mVfs.xDlSym = nullptr;
    mVfs.xDlClose = nullptr;
    mVfs.xSetSystemCall = nullptr;
    mVfs.xGetSystemCall = nullptr;
    mVfs.xNextSystemCall = nullptr;
    full_.store(false);
    stalled_.store(false);
    sqlite3_vfs_register(&mVfs, 1);
}

TestDisk::~TestDisk() {
    full_.store(false);
    sqlite3_vfs_unregister(&mVfs);
    sqlite3_vfs_register(mReal, 1);
}

}  // namespace storetest
