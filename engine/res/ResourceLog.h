// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {

// Reports a resource fault once: the same file and fault asked for again (a picture swapped
// in every few frames) does not flood the log.
void reportResourceError(const std::string& line);

// Empties every resource cache and forgets the faults reported (tests, asset reloads).
void clearResourceCaches();

}  // namespace engine
