// SPDX-License-Identifier: MIT
#pragma once

namespace blink {

// One frame of a blink whose phase (0 or 1) changes every `periodFrames` frames: true when
// it has just changed, so the caller repaints. A counter left running past the period
// changes the phase in the next frame.
inline bool step(int& phase, int& counter, int periodFrames) {
    if (counter < periodFrames - 1) {
        ++counter;
        return false;
    }
    phase = 1 - phase;
    counter = 0;
    return true;
}

}  // namespace blink
