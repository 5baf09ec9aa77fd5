// SPDX-License-Identifier: MIT
#include "engine/clock/WallClock.h"

#include <ctime>

#include "engine/clock/CivilTime.h"

namespace engine {
namespace {

std::function<LocalSeconds()>& source() {
    static std::function<LocalSeconds()> s;
    return s;
}

// The system's local time; past 2038 only where time_t has 64 bits (glibc builds set
// _TIME_BITS=64).
LocalSeconds systemLocalSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CivilTime t;
    t.year = static_cast<std::int64_t>(local.tm_year) + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return secondsFromCivil(t);
}

}  // namespace

LocalSeconds wallClockNow() {
    return source() ? source()() : systemLocalSeconds();
}

void setWallClockSource(std::function<LocalSeconds()> s) {
    source() = std::move(s);
}

}  // namespace engine
