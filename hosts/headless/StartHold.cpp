// SPDX-License-Identifier: MIT
#include "hosts/headless/StartHold.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace host {

void holdBeforeTheSaveOpens() {
    const char* name = std::getenv("TAVENOR_TEST_HOLD_FD");
    if (!name || !*name) {
        return;
    }
    char* end = nullptr;
    const long fd = std::strtol(name, &end, 10);
    if (*end != '\0' || fd < 0) {
        return;
    }
    char byte = 1;
    if (write(static_cast<int>(fd), &byte, 1) != 1) {
        return;
    }
    // The end signals restart the read: a noted end is seen once the game runs.
    while (read(static_cast<int>(fd), &byte, 1) < 0 && errno == EINTR) {
    }
    close(static_cast<int>(fd));
}

}  // namespace host
