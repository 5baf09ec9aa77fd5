// SPDX-License-Identifier: MIT
#include "hosts/android/native/Vsync.h"

#include <dlfcn.h>

namespace android_host {

Vsync::Vsync() {
    // The system's library is loaded already (the glue links it); this only looks into it.
    void* android = dlopen("libandroid.so", RTLD_NOW | RTLD_NOLOAD);
    if (android) {
        mPost64 = reinterpret_cast<Post64>(dlsym(android, "AChoreographer_postFrameCallback64"));
        dlclose(android);
    }
}

void Vsync::post(AChoreographer_frameCallback64 on64, AChoreographer_frameCallback on32,
                 void* data) const {
    AChoreographer* choreographer = AChoreographer_getInstance();
    if (mPost64) {
        mPost64(choreographer, on64, data);
    } else {
        AChoreographer_postFrameCallback(choreographer, on32, data);
    }
}

}  // namespace android_host
