// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>
#include <vector>

#include "hosts/headless/EndSignals.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/Options.h"

#ifdef TAVENOR_HAS_DESKTOP
#include "hosts/desktop/DesktopHost.h"
#endif

int main(int argc, char** argv) {
    // First of all: an end asked for while the game starts (and opens its save) must end it
    // as any other, not kill it with the save half open.
    host::installEndSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    host::ParseResult parsed = host::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tavenor: %s\n%s", parsed.error.c_str(), host::usage());
        return 2;
    }
    const host::Options& options = parsed.options;
    if (options.help) {
        std::fputs(host::help(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tavenor %s\n", TAVENOR_VERSION);
        return 0;
    }
    if (options.headless) {
        return host::runHeadless(options);
    }
#ifdef TAVENOR_HAS_DESKTOP
    return desktop::run(options);
#else
    std::fprintf(stderr, "tavenor: this build has no window; run with --headless\n");
    return 1;
#endif
}
