// SPDX-License-Identifier: MIT
#include "engine/store/sqlite/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine::sqlite {

StoreLock::StoreLock(const std::string& savePath) {
    const std::string path = savePath + ".lock";
    // flock(), not SQLite's fcntl() locks: closing any descriptor of a file drops every
    // fcntl() lock the process holds on it, and these never touch the save itself.
    mFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (mFd < 0) {
        mFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (mFd < 0) {
        return;
    }
    int rc;
    while ((rc = ::flock(mFd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    mState = rc == 0                ? State::Held
             : errno == EWOULDBLOCK ? State::HeldElsewhere
                                    : State::Unavailable;
}

StoreLock::~StoreLock() {
    if (mFd >= 0) {
        ::close(mFd);  // releases the lock
    }
}

}  // namespace engine::sqlite
