// SPDX-License-Identifier: MIT
#pragma once
// One activity as the system makes it and calls it: the test says what the system does
// (start, a window, a key, a vsync ...) and reads what the glue asked of it.
#include <android/native_activity.h>

#include <cstdint>
#include <string>

#include "tests/android/ndk_double/JniDouble.h"
#include "tests/android/ndk_double/NdkDouble.h"

namespace ndk_double {

class ActivityDouble {
  public:
    // `sdk`: the system's API level; `dataDir`: the app's internal data folder.
    ActivityDouble(std::string assetRoot, std::string dataDir, int sdk = 34);
    ~ActivityDouble();
    ActivityDouble(const ActivityDouble&) = delete;
    ActivityDouble& operator=(const ActivityDouble&) = delete;

    // Calls the glue's ANativeActivity_onCreate.
    void create();
    void start();
    void resume();
    void pause();
    void stop();
    void destroy();
    void focus(bool hasFocus);
    void windowCreated(int width, int height);
    // The window takes a new size, then the system tells the glue.
    void windowResized(int width, int height);
    void contentRectChanged(int width, int height);
    void windowDestroyed();
    void inputQueueCreated();
    void inputQueueDestroyed();
    void configurationChanged();
    void lowMemory();
    // A key pressed and released on the remote, delivered as the looper does.
    void key(int keyCode);
    void keyEvent(int action, int keyCode, int repeatCount = 0);

    ANativeActivity* activity() { return &mActivity; }
    ANativeWindow& window() { return mWindow; }
    AInputQueue& queue() { return mQueue; }
    JniDouble& jni() { return mJni; }
    bool destroyed() const { return mDestroyed; }
    bool finishAsked() const { return mFinishAsked; }
    uint32_t windowFlags() const { return mFlags; }
    bool hasWindow() const { return mHasWindow; }

    // Called by the NDK functions.
    static ActivityDouble* of(ANativeActivity* activity);
    void finish();
    void setWindowFlags(uint32_t add, uint32_t remove);

  private:
    ANativeActivity mActivity{};
    ANativeActivityCallbacks mCallbacks{};
    JniDouble mJni;
    AAssetManager mAssets;
    ANativeWindow mWindow;
    AInputQueue mQueue;
    std::string mDataDir;
    bool mHasWindow = false;
    bool mHasQueue = false;
    bool mDestroyed = false;
    bool mFinishAsked = false;
    uint32_t mFlags = 0;
};

}  // namespace ndk_double
