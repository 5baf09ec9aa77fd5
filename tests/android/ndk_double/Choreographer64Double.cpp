// SPDX-License-Identifier: MIT
// The 64-bit frame callback of API 29 and later, in a library of its own named as the
// system's (libandroid.so), so that a test offers it to the glue's run-time lookup by
// loading it, and withholds it by not.
#include <android/choreographer.h>

namespace {
using Hook = void (*)(AChoreographer*, AChoreographer_frameCallback64, void*);
Hook gHook = nullptr;
}  // namespace

extern "C" {

__attribute__((visibility("default"))) void choreographerDoubleHook(Hook hook) {
    gHook = hook;
}

__attribute__((visibility("default"))) void AChoreographer_postFrameCallback64(
    AChoreographer* choreographer, AChoreographer_frameCallback64 callback, void* data) {
    gHook(choreographer, callback, data);
}

}  // extern "C"
