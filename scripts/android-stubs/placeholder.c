// SPDX-License-Identifier: MIT
/* A stand-in for the game's native library, to check the package's assembly where no NDK
 * is installed: the activity's entry point, doing nothing. It is not the game; the real
 * library is built with the NDK (docs/android.md). */
void ANativeActivity_onCreate(void* activity, void* savedState, unsigned long savedStateSize) {
    (void)activity;
    (void)savedState;
    (void)savedStateSize;
}
