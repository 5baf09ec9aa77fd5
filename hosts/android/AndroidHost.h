// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/GLRenderer.h"
#include "hosts/android/EglContext.h"
#include "hosts/android/Lifecycle.h"
#include "hosts/desktop/StepClock.h"
#include "hosts/headless/Options.h"
#include "hosts/headless/Session.h"

namespace android_host {

// The game inside an activity, without the activity: the native glue turns callbacks into
// events and vsync into frames, and this does the rest on one thread. The platform, the
// fonts and the music (an engine::Backends) are installed before it starts; its view is made
// through them.
class AndroidHost {
  public:
    // Puts an EGL surface on the current window (the activity's, or a pbuffer in tests).
    using SurfaceMaker = std::function<bool(EglContext&, std::string& error)>;

    AndroidHost(host::Options options, EglContext::Kind kind, SurfaceMaker makeSurface);
    ~AndroidHost();
    AndroidHost(const AndroidHost&) = delete;
    AndroidHost& operator=(const AndroidHost&) = delete;

    void handle(Event event);
    // One key event of the input queue (KeyInput's rules); true when it is the game's. It
    // reaches the game at the next frame, and not at all once the game went away.
    bool key(int action, int keyCode, int repeatCount);
    // The window's buffer size as the window tells it; without it (a pbuffer) the surface's.
    void setWindowSize(int width, int height);
    // The system is short of memory: drops what is rebuilt when needed (pictures not on
    // screen, with the atlas pages they alone held, pictures decoded ahead, the lines of
    // text) and logs what went.
    void lowMemory();
    // Told each time the game comes to the front (true) or goes away (false).
    void setFrontListener(std::function<void(bool inFront)> listener) {
        mFrontListener = std::move(listener);
    }
    // One vsync, `elapsed` seconds after the last: the due steps, then a frame drawn and
    // shown. Nothing while the game is not running.
    void frame(double elapsed);

    bool running() const { return mLifecycle.running(); }
    // True once the game has ended (the activity goes) or could not start.
    bool finished() const;
    const std::string& error() const { return mError; }
    const Lifecycle& lifecycle() const { return mLifecycle; }
    engine::gl::GLRenderer* renderer() { return mRenderer.get(); }
    EglContext& egl() { return mEgl; }

  private:
    void perform(Action action);
    bool makeRenderer();
    void syncViewSize();
    void fail(std::string message);

    host::Options mOptions;
    EglContext::Kind mKind;
    SurfaceMaker mMakeSurface;
    Lifecycle mLifecycle;
    EglContext mEgl;
    engine::gl::Functions mGl;
    std::unique_ptr<engine::gl::GLRenderer> mRenderer;
    std::unique_ptr<host::Session> mSession;
    desktop::StepClock mClock;
    std::string mError;
    bool mFailed = false;
    std::vector<std::pair<int, bool>> mKeys;  // the game's codes, pressed or released
    int mWindowWidth = 0, mWindowHeight = 0;
    std::function<void(bool)> mFrontListener;
};

}  // namespace android_host
