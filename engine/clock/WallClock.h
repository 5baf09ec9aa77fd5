#pragma once

#include <ctime>
#include <functional>

namespace engine {

// The local wall-clock time the game reads (seconds since the epoch). Hosts may replace the
// source, e.g. a fixed start time that advances with game time for scripted runs.
std::time_t wallClockNow();
void setWallClockSource(std::function<std::time_t()> source);  // empty: the system clock

}  // namespace engine
