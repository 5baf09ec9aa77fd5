// SPDX-License-Identifier: MIT
#include "hosts/android/EglContext.h"

#include <dlfcn.h>

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/base/Log.h"

namespace android_host {
namespace {

std::string eglError(const char* what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " (EGL error 0x%04x)", static_cast<unsigned>(eglGetError()));
    return std::string(what) + buf;
}

// Logs a failed call that leaves nothing to do but go on.
void check(EGLBoolean ok, const char* what) {
    if (!ok) {
        engine::logTagged(engine::LogLevel::Error, "main", "%s", eglError(what).c_str());
    }
}

}  // namespace

bool EglContext::open(Kind kind, std::string& error) {
    close();
    mKind = kind;
    mLost = false;
    mDisplay = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (mDisplay == EGL_NO_DISPLAY || !eglInitialize(mDisplay, nullptr, nullptr)) {
        error = eglError("no EGL display");
        mDisplay = EGL_NO_DISPLAY;
        return false;
    }
    engine::GLContextAttrs a = engine::Application::getGLContextAttrs();
    const EGLint attribs[] = {
        EGL_SURFACE_TYPE,
        kind == Kind::Window ? EGL_WINDOW_BIT : EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE,
        EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE,
        a.redBits,
        EGL_GREEN_SIZE,
        a.greenBits,
        EGL_BLUE_SIZE,
        a.blueBits,
        EGL_ALPHA_SIZE,
        a.alphaBits,
        EGL_DEPTH_SIZE,
        a.depthBits,
        EGL_STENCIL_SIZE,
        a.stencilBits,
        EGL_NONE,
    };
    EGLint count = 0;
    if (!eglChooseConfig(mDisplay, attribs, &mConfig, 1, &count) || count < 1) {
        error = eglError("no EGL configuration for OpenGL ES 2.0 with these bits");
        close();
        return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    mContext = eglCreateContext(mDisplay, mConfig, EGL_NO_CONTEXT, contextAttribs);
    if (mContext == EGL_NO_CONTEXT) {
        error = eglError("cannot create an OpenGL ES 2.0 context");
        close();
        return false;
    }
    return true;
}

int EglContext::nativeVisual() const {
    EGLint id = 0;
    if (mDisplay != EGL_NO_DISPLAY) {
        check(eglGetConfigAttrib(mDisplay, mConfig, EGL_NATIVE_VISUAL_ID, &id),
              "cannot read the configuration's pixel format");
    }
    return id;
}

bool EglContext::makeCurrent(std::string& error) {
    if (eglMakeCurrent(mDisplay, mSurface, mSurface, mContext)) {
        return true;
    }
    mLost = eglGetError() == EGL_CONTEXT_LOST;
    error = mLost ? "the EGL context was lost" : eglError("cannot make the context current");
    return false;
}

bool EglContext::attachWindow(EGLNativeWindowType window, std::string& error) {
    detachSurface();
    mSurface = eglCreateWindowSurface(mDisplay, mConfig, window, nullptr);
    if (mSurface == EGL_NO_SURFACE) {
        error = eglError("cannot make a surface on the window");
        return false;
    }
    return makeCurrent(error);
}

bool EglContext::attachPbuffer(int width, int height, std::string& error) {
    detachSurface();
    const EGLint attribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    mSurface = eglCreatePbufferSurface(mDisplay, mConfig, attribs);
    if (mSurface == EGL_NO_SURFACE) {
        error = eglError("cannot make a pbuffer");
        return false;
    }
    return makeCurrent(error);
}

void EglContext::detachSurface() {
    if (mSurface == EGL_NO_SURFACE) {
        return;
    }
    // Nothing stays current: a context current without a surface is an extension old TV
    // GPUs lack. The context, and the textures it holds, live on for the next window.
    check(eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT),
          "cannot release the context from its surface");
    check(eglDestroySurface(mDisplay, mSurface), "cannot destroy the surface");
    mSurface = EGL_NO_SURFACE;
}

void EglContext::close() {
    if (mDisplay == EGL_NO_DISPLAY) {
        return;
    }
    check(eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT),
          "cannot release the context");
    if (mSurface != EGL_NO_SURFACE) {
        check(eglDestroySurface(mDisplay, mSurface), "cannot destroy the surface");
        mSurface = EGL_NO_SURFACE;
    }
    if (mContext != EGL_NO_CONTEXT) {
        check(eglDestroyContext(mDisplay, mContext), "cannot destroy the context");
        mContext = EGL_NO_CONTEXT;
    }
    // The display is shared by the process and stays initialised.
    mDisplay = EGL_NO_DISPLAY;
}

bool EglContext::surfaceSize(int& width, int& height) const {
    if (mSurface == EGL_NO_SURFACE) {
        return false;
    }
    EGLint w = 0, h = 0;
    if (!eglQuerySurface(mDisplay, mSurface, EGL_WIDTH, &w) ||
        !eglQuerySurface(mDisplay, mSurface, EGL_HEIGHT, &h)) {
        check(EGL_FALSE, "cannot read the surface's size");
        return false;
    }
    width = w;
    height = h;
    return w > 0 && h > 0;
}

bool EglContext::swap() {
    if (mSurface == EGL_NO_SURFACE || mKind == Kind::Pbuffer) {
        return true;
    }
    if (eglSwapBuffers(mDisplay, mSurface)) {
        return true;
    }
    EGLint error = eglGetError();
    mLost = error == EGL_CONTEXT_LOST;
    if (!mLost) {
        engine::logTagged(engine::LogLevel::Error, "main",
                          "cannot show the frame (EGL error 0x%04x)", static_cast<unsigned>(error));
    }
    return !mLost;
}

void* EglContext::proc(const char* name) {
    // Core entry points from the GLES library itself: before EGL 1.5 eglGetProcAddress
    // need not return them.
    static void* gles = dlopen("libGLESv2.so", RTLD_NOW | RTLD_LOCAL);
    if (!gles) {
        gles = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_LOCAL);
    }
    if (gles) {
        if (void* p = dlsym(gles, name)) {
            return p;
        }
    }
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

}  // namespace android_host
