// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine::sqlite {

// A UTC time written like 20261223T041500Z.
std::string utcStamp(std::chrono::system_clock::time_point when);

// The first of "<path>.corrupt-<stamp>", "<path>.corrupt-<stamp>-2", ... for which neither
// the name nor its -wal or -shm exists, so an earlier damaged file is never overwritten.
// Empty when the first kSetAsideTries names are all taken or cannot be looked at.
constexpr int kSetAsideTries = 1000;
std::string setAsideName(const std::string& path, const std::string& stamp);

// The time a set-aside name is stamped with; empty restores the system clock.
using SetAsideClock = std::function<std::chrono::system_clock::time_point()>;
void setSetAsideClock(SetAsideClock clock);

// Renames the store file and its -wal and -shm (those that exist) to setAsideName() with
// the set-aside clock's time. On success `target` names the new file; on failure `why` says what
// could not be moved.
bool setAside(const std::string& path, std::string& target, std::string& why);

}  // namespace engine::sqlite
