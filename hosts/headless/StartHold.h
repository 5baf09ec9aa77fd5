// SPDX-License-Identifier: MIT
#pragma once

namespace host {

// A test's hold on the start, just before the save opens. With TAVENOR_TEST_HOLD_FD naming a
// socket the process inherited, the start writes one byte to it and waits for one back, so a
// test can send a signal at that point without timing anything. Without it, does nothing.
void holdBeforeTheSaveOpens();

}  // namespace host
