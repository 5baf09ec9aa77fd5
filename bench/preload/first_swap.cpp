// SPDX-License-Identifier: MIT
// Loaded into `tavenor` by bench_startup (LD_PRELOAD): wraps SDL_GL_SwapWindow and, when the
// first swap has returned, writes "swap NANOSECONDS" (CLOCK_MONOTONIC) to the file descriptor
// named by BENCH_FIRST_SWAP_FD. It changes nothing else, so any build of the game can be timed,
// also one from before a change.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
using Swap = void (*)(void*);
bool gSwapped = false;
}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    if (gSwapped) {
        return;
    }
    gSwapped = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd = std::getenv("BENCH_FIRST_SWAP_FD");
    if (!fd) {
        return;
    }
    char line[64];
    int n = std::snprintf(line, sizeof line, "swap %lld\n",
                          static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (::write(std::atoi(fd), line, static_cast<size_t>(n)) != n) {
        std::perror("first_swap");
    }
}
