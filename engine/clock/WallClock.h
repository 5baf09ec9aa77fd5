// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The local wall-clock time the game reads, in seconds from 1970-01-01T00:00:00 of the local
// calendar (CivilTime.h turns it into a date). 64 bits whatever the width of time_t. Hosts
// may replace the source, e.g. a fixed start time that advances with game time for scripted
// runs.
using LocalSeconds = std::int64_t;

LocalSeconds wallClockNow();
void setWallClockSource(std::function<LocalSeconds()> source);  // empty: the system clock

}  // namespace engine
