// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// The words that start the game as a test spawns it: in a cross build the emulator comes
// first (TAVENOR_EMULATOR), so start it with posix_spawnp. TAVENOR_BINARY is the same as
// one shell command.
inline std::vector<std::string> gameCommand() {
    std::vector<std::string> words;
    std::istringstream emulator(TAVENOR_EMULATOR);
    for (std::string w; emulator >> w;) {
        words.push_back(w);
    }
    words.push_back(TAVENOR_BINARY_FILE);
    return words;
}

}  // namespace test_support
