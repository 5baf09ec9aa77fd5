// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace android_host {

// The time between two vsyncs from the choreographer's frame times. The 64-bit callback's
// time is whole; the 32-bit one hands it over as a `long`, which on 32-bit ABIs keeps only
// the low 32 bits and wraps every 4.29 s, so only the difference of those bits is used
// (exact while vsyncs come less than 4.29 s apart, and frames stop long before that).
class FrameTimes {
  public:
    // Seconds since the last vsync; 0 for the first one after a restart.
    double at64(int64_t nanos) { return since(static_cast<uint64_t>(nanos), ~uint64_t{0}); }
    double at32(long nanos) { return since(static_cast<uint64_t>(nanos), 0xffffffffu); }
    // The next vsync starts afresh (the frames stopped, the game was away).
    void restart() { mHasLast = false; }

  private:
    double since(uint64_t nanos, uint64_t mask) {
        uint64_t delta = (nanos - mLast) & mask;
        bool first = !mHasLast;
        mLast = nanos;
        mHasLast = true;
        return first ? 0.0 : static_cast<double>(delta) / 1e9;
    }

    uint64_t mLast = 0;
    bool mHasLast = false;
};

}  // namespace android_host
