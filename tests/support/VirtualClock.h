// SPDX-License-Identifier: MIT
#pragma once

#include "engine/director/Director.h"

namespace testing_support {

// Steps the game on its virtual clock: frame n runs at n / 60 s, back to back.
struct VirtualClock {
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::director().mainLoop();
        }
    }
    // Runs frames until the game time reaches t seconds.
    static void runUntil(double t) {
        while (engine::director().gameTime() < t - 1e-9) {
            engine::director().mainLoop();
        }
    }
};

}  // namespace testing_support
