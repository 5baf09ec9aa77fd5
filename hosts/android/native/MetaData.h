// SPDX-License-Identifier: MIT
#pragma once

#include <android/native_activity.h>

namespace android_host {

// A boolean <meta-data> of the activity in the manifest; `fallback` when it is not there or
// cannot be read.
bool metaDataFlag(ANativeActivity* activity, const char* name, bool fallback);

}  // namespace android_host
