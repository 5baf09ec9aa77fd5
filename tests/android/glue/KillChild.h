// SPDX-License-Identifier: MIT
#pragma once

namespace glue_test {

// Set to the app's data folder, the program is the child of the kill test, not the tests.
inline constexpr const char* kKillChildVariable = "TAVENOR_GLUE_KILL_CHILD";

// Launches, plays from the title into a battle, goes Home and waits for the kill. Returns
// (with a message on stderr) only when it did not get that far.
int playThenWaitForTheKill(const char* dataDir);

}  // namespace glue_test
