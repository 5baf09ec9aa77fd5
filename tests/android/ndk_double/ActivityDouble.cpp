// SPDX-License-Identifier: MIT
#include "tests/android/ndk_double/ActivityDouble.h"

#include <cstdio>
#include <map>

extern "C" void ANativeActivity_onCreate(ANativeActivity* activity, void* savedState,
                                         size_t savedStateSize);

namespace ndk_double {
namespace {

std::map<ANativeActivity*, ActivityDouble*>& activities() {
    static std::map<ANativeActivity*, ActivityDouble*> all;
    return all;
}

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%x", v);
    return buf;
}

}  // namespace

ActivityDouble::ActivityDouble(std::string assetRoot, std::string dataDir, int sdk)
    : mJni(assetRoot), mDataDir(std::move(dataDir)) {
    mAssets.root = std::move(assetRoot);
    mActivity.callbacks = &mCallbacks;
    mActivity.env = mJni.env();
    mActivity.clazz = mJni.make("android/app/NativeActivity");
    mActivity.internalDataPath = mDataDir.c_str();
    mActivity.externalDataPath = mDataDir.c_str();
    mActivity.sdkVersion = sdk;
    mActivity.assetManager = &mAssets;
    activities()[&mActivity] = this;
}

ActivityDouble::~ActivityDouble() {
    activities().erase(&mActivity);
}

ActivityDouble* ActivityDouble::of(ANativeActivity* activity) {
    auto it = activities().find(activity);
    return it == activities().end() ? nullptr : it->second;
}

void ActivityDouble::finish() {
    journal().add("finish");
    mFinishAsked = true;
}

void ActivityDouble::setWindowFlags(uint32_t add, uint32_t remove) {
    journal().add("setWindowFlags +" + hex(add) + " -" + hex(remove));
    mFlags = (mFlags | add) & ~remove;
}

void ActivityDouble::create() {
    ANativeActivity_onCreate(&mActivity, nullptr, 0);
}

// The system calls only the callbacks the glue set.
#define CALL(name, ...)                                 \
    do {                                                \
        if (mCallbacks.name) {                          \
            mCallbacks.name(&mActivity, ##__VA_ARGS__); \
        }                                               \
    } while (0)

void ActivityDouble::start() {
    CALL(onStart);
}
void ActivityDouble::resume() {
    CALL(onResume);
}
void ActivityDouble::pause() {
    CALL(onPause);
}
void ActivityDouble::stop() {
    size_t size = 0;
    if (mCallbacks.onSaveInstanceState) {
        mCallbacks.onSaveInstanceState(&mActivity, &size);
    }
    CALL(onStop);
}
void ActivityDouble::destroy() {
    // As the framework's activity does: its surface and input queue go first.
    if (mHasWindow) {
        windowDestroyed();
    }
    if (mHasQueue) {
        inputQueueDestroyed();
    }
    CALL(onDestroy);
    mDestroyed = true;
}
void ActivityDouble::focus(bool hasFocus) {
    CALL(onWindowFocusChanged, hasFocus ? 1 : 0);
}
void ActivityDouble::windowCreated(int width, int height) {
    mWindow.width = width;
    mWindow.height = height;
    mHasWindow = true;
    CALL(onNativeWindowCreated, &mWindow);
}
void ActivityDouble::windowResized(int width, int height) {
    mWindow.width = width;
    mWindow.height = height;
    CALL(onNativeWindowResized, &mWindow);
}
void ActivityDouble::contentRectChanged(int width, int height) {
    mWindow.width = width;
    mWindow.height = height;
    ARect rect{0, 0, width, height};
    CALL(onContentRectChanged, &rect);
}
void ActivityDouble::windowDestroyed() {
    CALL(onNativeWindowDestroyed, &mWindow);
    mHasWindow = false;
}
void ActivityDouble::inputQueueCreated() {
    mHasQueue = true;
    CALL(onInputQueueCreated, &mQueue);
}
void ActivityDouble::inputQueueDestroyed() {
    CALL(onInputQueueDestroyed, &mQueue);
    mHasQueue = false;
}
void ActivityDouble::configurationChanged() {
    CALL(onConfigurationChanged);
}
void ActivityDouble::lowMemory() {
    CALL(onLowMemory);
}

#undef CALL

void ActivityDouble::keyEvent(int action, int keyCode, int repeatCount) {
    AInputEvent e;
    e.action = action;
    e.keyCode = keyCode;
    e.repeatCount = repeatCount;
    mQueue.pending.push_back(e);
    deliverInput(mQueue);
}

void ActivityDouble::key(int keyCode) {
    keyEvent(AKEY_EVENT_ACTION_DOWN, keyCode);
    keyEvent(AKEY_EVENT_ACTION_UP, keyCode);
}

}  // namespace ndk_double

extern "C" {

void ANativeActivity_finish(ANativeActivity* activity) {
    ndk_double::ActivityDouble::of(activity)->finish();
}

void ANativeActivity_setWindowFlags(ANativeActivity* activity, uint32_t add, uint32_t remove) {
    ndk_double::ActivityDouble::of(activity)->setWindowFlags(add, remove);
}

}  // extern "C"
