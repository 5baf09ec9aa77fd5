// SPDX-License-Identifier: MIT
#pragma once
// Test doubles of the parts of the NDK's C API that the native glue calls, written from the
// NDK's documented interface. They stand in for the system in the glue test only and never
// ship. The opaque types of the headers are defined here; the state a test drives and reads
// lives in namespace ndk_double.
#include <android/asset_manager.h>
#include <android/choreographer.h>
#include <android/configuration.h>
#include <android/input.h>
#include <android/looper.h>
#include <android/native_activity.h>
#include <android/native_window.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct ANativeWindow {
    int32_t width = 0;  // on screen
    int32_t height = 0;
    int32_t bufferWidth = 0;  // as setBuffersGeometry asked; 0: the window's size
    int32_t bufferHeight = 0;
    int32_t format = 0;
    int refs = 1;
};

struct AInputEvent {
    int32_t type = AINPUT_EVENT_TYPE_KEY;
    int32_t action = AKEY_EVENT_ACTION_DOWN;
    int32_t keyCode = 0;
    int32_t repeatCount = 0;
};

struct ALooper {};

struct AInputQueue {
    std::deque<AInputEvent> pending;
    std::deque<std::unique_ptr<AInputEvent>> taken;  // handed out, not finished yet
    ALooper* looper = nullptr;
    ALooper_callbackFunc callback = nullptr;
    void* data = nullptr;
};

struct AAssetManager {
    std::string root;
};

struct AAsset {
    std::string bytes;
    size_t at = 0;
};

struct AChoreographer {};

struct AConfiguration {
    std::string language, country;
    int32_t density = 0;
};

namespace ndk_double {

// What the glue asked of the system, one line a call, in order: "finish",
// "setWindowFlags +0x80 -0x0", "setBuffersGeometry 0x0 format 1", "MediaPlayer#3.start()V" ...
class Journal {
  public:
    void add(std::string line) { mLines.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return mLines; }
    // The lines that start with `prefix`, in order.
    std::vector<std::string> starting(const std::string& prefix) const;
    void clear() { mLines.clear(); }

  private:
    std::vector<std::string> mLines;
};
Journal& journal();

// What reached the system log.
struct LogLineDouble {
    int priority;
    std::string tag;
    std::string text;
};
std::vector<LogLineDouble>& systemLog();

// The activity's thread looper: the input queue's callback runs when the test says events
// arrived, as the looper would run it.
void deliverInput(AInputQueue& queue);

// The choreographer, driven by the test's clock. A 32-bit callback gets the time as a
// `long` of the device's ABI: with `longBits` 32 (armeabi-v7a) it wraps every 4.29 s.
struct ChoreographerDouble {
    int longBits = 32;
    int posts32 = 0;
    int posts64 = 0;
    std::vector<std::pair<AChoreographer_frameCallback, void*>> due32;
    std::vector<std::pair<AChoreographer_frameCallback64, void*>> due64;
    // Runs the callbacks posted before this vsync.
    void vsync(int64_t frameTimeNanos);
    bool anyDue() const { return !due32.empty() || !due64.empty(); }
};
ChoreographerDouble& choreographer();

// Offers AChoreographer_postFrameCallback64 to run-time lookups (the system is API 29 or
// later) from a library of its own, or withdraws it.
void offerFrameCallback64(bool offered);

// The EGL window surface on Mesa's surfaceless platform, which has no windows: a window's
// surface is a pbuffer of the window's size. `failWindowSurfaces` makes every new one fail.
struct EglDouble {
    bool failWindowSurfaces = false;
    int windowSurfaces = 0;
    // eglMakeCurrent calls that kept a context current without a surface.
    int currentWithoutSurface = 0;
    // With keepFrames, each swap reads the surface back: what the screen shows, RGBA, rows
    // bottom first.
    bool keepFrames = false;
    std::vector<uint8_t> shown;
    int shownWidth = 0, shownHeight = 0;
};
EglDouble& egl();

// What AConfiguration_fromAssetManager reads: the device's language, country and density.
AConfiguration& deviceConfiguration();

// Puts every double back as a new process has it, except what a process keeps (nothing
// of the glue's own state is touched).
void resetDoubles();

}  // namespace ndk_double
