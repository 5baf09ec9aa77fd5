// SPDX-License-Identifier: MIT
#pragma once

#include <android/native_activity.h>

#include <string>

namespace android_host {

// Every line the game logs goes to the system log under the tag "tavenor", so that
// `adb logcat -s tavenor` shows a start, a save in use or a failure.
void logToSystem();

// One line on screen that outlives the activity (a toast), for a start that failed.
void showLine(ANativeActivity* activity, const std::string& text);

}  // namespace android_host
