// SPDX-License-Identifier: MIT
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "tests/android/ndk_double/NdkDouble.h"

namespace ndk_double {
namespace {

using Hook = void (*)(AChoreographer*, AChoreographer_frameCallback64, void*);

void post64(AChoreographer*, AChoreographer_frameCallback64 callback, void* data) {
    ++choreographer().posts64;
    choreographer().due64.emplace_back(callback, data);
}

void* gLibrary64 = nullptr;

}  // namespace

ChoreographerDouble& choreographer() {
    static ChoreographerDouble c;
    return c;
}

void ChoreographerDouble::vsync(int64_t frameTimeNanos) {
    auto run32 = std::move(due32);
    auto run64 = std::move(due64);
    due32.clear();
    due64.clear();
    // A 32-bit long holds the low half of the time.
    long asLong = longBits == 32 ? static_cast<long>(static_cast<int32_t>(
                                       static_cast<uint32_t>(frameTimeNanos & 0xffffffff)))
                                 : static_cast<long>(frameTimeNanos);
    for (auto [callback, data] : run32) {
        callback(asLong, data);
    }
    for (auto [callback, data] : run64) {
        callback(frameTimeNanos, data);
    }
}

void offerFrameCallback64(bool offered) {
    if (offered && !gLibrary64) {
        gLibrary64 = dlopen(TAVENOR_CHOREOGRAPHER64_DOUBLE, RTLD_NOW);
        if (!gLibrary64) {
            std::fprintf(stderr, "%s\n", dlerror());
            std::abort();
        }
        auto setHook =
            reinterpret_cast<void (*)(Hook)>(dlsym(gLibrary64, "choreographerDoubleHook"));
        setHook(post64);
    } else if (!offered && gLibrary64) {
        dlclose(gLibrary64);
        gLibrary64 = nullptr;
    }
}

}  // namespace ndk_double

extern "C" {

AChoreographer* AChoreographer_getInstance() {
    static AChoreographer instance;
    return &instance;
}

void AChoreographer_postFrameCallback(AChoreographer*, AChoreographer_frameCallback callback,
                                      void* data) {
    ++ndk_double::choreographer().posts32;
    ndk_double::choreographer().due32.emplace_back(callback, data);
}

}  // extern "C"
