// SPDX-License-Identifier: MIT
#pragma once

#include "hosts/headless/Options.h"

namespace host {

// Runs the game on a virtual clock, frames back to back with no sleeping, until the game
// time of --run-for or until the game ends itself. Returns the exit status.
int runHeadless(const Options& options);

}  // namespace host
