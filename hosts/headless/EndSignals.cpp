// SPDX-License-Identifier: MIT
#include "hosts/headless/EndSignals.h"

#include <csignal>
#include <initializer_list>

namespace host {
namespace {
volatile std::sig_atomic_t gEndSignalled = 0;

void noteEnd(int) {
    gEndSignalled = 1;
}
}  // namespace

void installEndSignals() {
    struct sigaction action {};
    action.sa_handler = noteEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(sig, &action, nullptr);
    }
}

bool endSignalled() {
    return gEndSignalled != 0;
}

}  // namespace host
