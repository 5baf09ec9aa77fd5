// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine::sqlite {

// An exclusive lock on one save for as long as it lives, so that two copies of the game
// never write the same save. It is held on "<save>.lock", which stays: removing a lock file
// would let a third copy lock a new file while the second still holds the old one.
class StoreLock {
  public:
    enum class State {
        Held,           // ours until destroyed
        HeldElsewhere,  // another process has the save
        Unavailable,    // no lock file can be made (a read-only folder): nobody writes anyway
    };

    explicit StoreLock(const std::string& savePath);
    ~StoreLock();
    StoreLock(StoreLock&& other) noexcept : mFd(other.mFd), mState(other.mState) { other.mFd = -1; }
    StoreLock& operator=(StoreLock&&) = delete;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return mState; }

  private:
    int mFd = -1;
    State mState = State::Unavailable;
};

}  // namespace engine::sqlite
