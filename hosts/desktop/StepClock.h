// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

namespace desktop {

// Real time into whole fixed simulation steps. After a stall (a slow frame, a debugger)
// at most maxSteps run at once and the rest of the debt is dropped, so the game slows down
// for a moment instead of spiralling.
class StepClock {
  public:
    StepClock(double step, int maxSteps) : mStep(step), mMaxSteps(maxSteps) {}

    // Seconds of real time since the last call; how many steps to run now.
    int advance(double elapsed) {
        mDebt = std::min(mDebt + std::max(elapsed, 0.0), mStep * mMaxSteps);
        int steps = static_cast<int>((mDebt + 1e-9) / mStep);
        mDebt = std::max(0.0, mDebt - steps * mStep);
        return steps;
    }
    // Time away in the background does not count.
    void reset() { mDebt = 0; }
    double debt() const { return mDebt; }

  private:
    double mStep;
    int mMaxSteps;
    double mDebt = 0;
};

}  // namespace desktop
