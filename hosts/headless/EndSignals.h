// SPDX-License-Identifier: MIT
#pragma once

namespace host {

// SIGTERM, SIGINT and SIGHUP ask the game to end. The handler only notes the request; the
// host's loop sees it between frames and ends through the director, so the running scene
// leaves the stage and saves as on any normal end (exit status 0).
void installEndSignals();
bool endSignalled();

}  // namespace host
