// SPDX-License-Identifier: MIT
#pragma once

namespace blink {

// One frame of a blink that holds each phase for `holdFrames` frames and then one more:
// true when the phase (0 or 1) has just changed, so the caller repaints.
inline bool step(int& phase, int& counter, int holdFrames) {
    if (counter < holdFrames) {
        ++counter;
        return false;
    }
    phase = 1 - phase;
    counter = 0;
    return true;
}

}  // namespace blink
