// SPDX-License-Identifier: MIT
#pragma once

#include <android/choreographer.h>

namespace android_host {

// The activity thread's choreographer, with its 64-bit frame callback where the system has
// one (API 29 and later; looked up at run time, as the package starts on API 24) and the
// 32-bit one below that, whose time wraps on 32-bit ABIs (FrameTimes copes).
class Vsync {
  public:
    Vsync();
    bool has64() const { return mPost64 != nullptr; }
    // One callback at the next vsync: `on64` where the system has it, else `on32`.
    void post(AChoreographer_frameCallback64 on64, AChoreographer_frameCallback on32,
              void* data) const;

  private:
    using Post64 = void (*)(AChoreographer*, AChoreographer_frameCallback64, void*);
    Post64 mPost64 = nullptr;
};

}  // namespace android_host
