// SPDX-License-Identifier: MIT
#pragma once

#include <EGL/egl.h>

#include <string>

namespace android_host {

// An OpenGL ES 2.0 context on the default EGL display and the surface it draws to: the
// activity's window on a device, or an offscreen pbuffer (tests, on any EGL).
class EglContext {
  public:
    enum class Kind { Window, Pbuffer };

    EglContext() = default;
    ~EglContext() { close(); }
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    // Display, configuration and context for surfaces of this kind.
    bool open(Kind kind, std::string& error);
    bool attachWindow(EGLNativeWindowType window, std::string& error);
    bool attachPbuffer(int width, int height, std::string& error);
    // The surface goes; the context (and what it holds) stays.
    void detachSurface();
    // The context goes too.
    void close();

    bool hasContext() const { return mContext != EGL_NO_CONTEXT; }
    bool hasSurface() const { return mSurface != EGL_NO_SURFACE; }
    EGLContext context() const { return mContext; }
    // The pixel format a window must be given (EGL_NATIVE_VISUAL_ID).
    int nativeVisual() const;
    bool surfaceSize(int& width, int& height) const;
    // False when the context was lost (the caller makes a new one).
    bool swap();
    bool lost() const { return mLost; }

    // GL entry points for the renderer's loader.
    static void* proc(const char* name);

  private:
    bool makeCurrent(std::string& error);

    Kind mKind = Kind::Window;
    EGLDisplay mDisplay = EGL_NO_DISPLAY;
    EGLConfig mConfig = nullptr;
    EGLContext mContext = EGL_NO_CONTEXT;
    EGLSurface mSurface = EGL_NO_SURFACE;
    bool mLost = false;
};

}  // namespace android_host
