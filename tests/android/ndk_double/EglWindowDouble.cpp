// SPDX-License-Identifier: MIT
// Mesa's surfaceless platform has no window surfaces: here a window's surface is a pbuffer
// of the window buffers' size, made from a configuration chosen for pbuffers. The calls go on to
// the real EGL library.
#include <EGL/egl.h>
#include <dlfcn.h>

#include <vector>

#include "tests/android/ndk_double/NdkDouble.h"

namespace ndk_double {

EglDouble& egl() {
    static EglDouble e;
    return e;
}

namespace {
template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

}  // namespace ndk_double

using ndk_double::egl;
using ndk_double::real;

extern "C" {

EGLBoolean eglChooseConfig(EGLDisplay display, const EGLint* attribs, EGLConfig* configs,
                           EGLint size, EGLint* count) {
    std::vector<EGLint> asked;
    for (const EGLint* a = attribs; a && *a != EGL_NONE; a += 2) {
        EGLint value = a[1];
        if (a[0] == EGL_SURFACE_TYPE && (value & EGL_WINDOW_BIT)) {
            value = (value & ~EGL_WINDOW_BIT) | EGL_PBUFFER_BIT;
        }
        asked.push_back(a[0]);
        asked.push_back(value);
    }
    asked.push_back(EGL_NONE);
    static auto choose =
        real<EGLBoolean (*)(EGLDisplay, const EGLint*, EGLConfig*, EGLint, EGLint*)>(
            "eglChooseConfig");
    return choose(display, asked.data(), configs, size, count);
}

EGLSurface eglCreateWindowSurface(EGLDisplay display, EGLConfig config, EGLNativeWindowType window,
                                  const EGLint*) {
    ++egl().windowSurfaces;
    if (egl().failWindowSurfaces || !window) {
        return EGL_NO_SURFACE;
    }
    const EGLint size[] = {EGL_WIDTH, ANativeWindow_getWidth(window), EGL_HEIGHT,
                           ANativeWindow_getHeight(window), EGL_NONE};
    return eglCreatePbufferSurface(display, config, size);
}

EGLBoolean eglSwapBuffers(EGLDisplay display, EGLSurface surface) {
    if (egl().keepFrames) {
        EGLint w = 0, h = 0;
        eglQuerySurface(display, surface, EGL_WIDTH, &w);
        eglQuerySurface(display, surface, EGL_HEIGHT, &h);
        using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
        static auto read = reinterpret_cast<ReadPixels>(eglGetProcAddress("glReadPixels"));
        egl().shown.assign(static_cast<size_t>(w) * h * 4, 0);
        egl().shownWidth = w;
        egl().shownHeight = h;
        read(0, 0, w, h, 0x1908 /* GL_RGBA */, 0x1401 /* GL_UNSIGNED_BYTE */, egl().shown.data());
    }
    static auto swap = real<EGLBoolean (*)(EGLDisplay, EGLSurface)>("eglSwapBuffers");
    return swap(display, surface);
}

EGLBoolean eglMakeCurrent(EGLDisplay display, EGLSurface draw, EGLSurface read,
                          EGLContext context) {
    if (draw == EGL_NO_SURFACE && context != EGL_NO_CONTEXT) {
        ++egl().currentWithoutSurface;
    }
    static auto makeCurrent =
        real<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLSurface, EGLContext)>("eglMakeCurrent");
    return makeCurrent(display, draw, read, context);
}

}  // extern "C"
