// SPDX-License-Identifier: MIT
#pragma once

#include "hosts/headless/Options.h"

namespace desktop {

// Plays the game in a window (or, with no display, on SDL's offscreen driver): the
// fixed-step frames on real time, drawn with the GL renderer, with music, keyboard and
// gamepad. Returns the process's exit status.
int run(const host::Options& options);

}  // namespace desktop
