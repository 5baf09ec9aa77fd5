// SPDX-License-Identifier: MIT
#include "hosts/desktop/Window.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "hosts/desktop/WindowIcon.h"

namespace desktop {
namespace {

void setSurfaceAttributes() {
    engine::GLContextAttrs a = engine::Application::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamplingCount);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// With no window manager (a bare X server) a full-screen request does not resize the
// window, so the window is given the screen's size itself.
void desktopSize(int& width, int& height) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        width = mode.w;
        height = mode.h;
    }
}

// The icon the window manager shows for the window; a window without one still works.
void setIcon(SDL_Window* window) {
    SDL_RWops* file = SDL_RWFromConstMem(kWindowIcon, static_cast<int>(kWindowIconSize));
    SDL_Surface* icon = file ? IMG_Load_RW(file, 1) : nullptr;
    if (!icon) {
        engine::logTagged(engine::LogLevel::Error, "video", "video: the window has no icon: %s",
                          IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool wantDesktopGl() {
    const char* v = std::getenv("TAVENOR_GL");
    return v && std::strcmp(v, "desktop") == 0;
}

}  // namespace

void Window::nameTheApp() {
    // SDL 2.26 reads the X11 class from the environment alone, later versions the hints: both
    // are set, neither over what the user set in the environment.
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        setenv(name, kDesktopId, 0);
        SDL_SetHint(name, kDesktopId);
    }
}

std::unique_ptr<Window> Window::open(const std::string& title, const Config& config,
                                     std::string& error) {
    std::unique_ptr<Window> w(new Window(
        title, engine::Size(static_cast<float>(config.width), static_cast<float>(config.height))));
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->mWindowedWidth = config.width;
    w->mWindowedHeight = config.height;
    int width = config.width, height = config.height;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (config.fullscreen) {
        desktopSize(width, height);
        x = y = 0;
    }
    for (bool es : {true, false}) {
        if (es && wantDesktopGl()) {
            continue;
        }
        SDL_GL_ResetAttributes();
        setSurfaceAttributes();
        if (es) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        } else {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        }
        w->mWindow = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
        if (!w->mWindow) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        w->mContext = SDL_GL_CreateContext(w->mWindow);
        if (w->mContext) {
            w->mEs = es;
            break;
        }
        error = std::string("cannot create a GL context: ") + SDL_GetError();
        SDL_DestroyWindow(w->mWindow);
        w->mWindow = nullptr;
    }
    if (!w->mContext) {
        return nullptr;
    }
    error.clear();
    setIcon(w->mWindow);
    SDL_GL_MakeCurrent(w->mWindow, w->mContext);
    if (config.fullscreen) {
        SDL_SetWindowFullscreen(w->mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // Fails on some GLX paths; the host then paces frames itself.
    SDL_GL_SetSwapInterval(1);
    w->syncFrameSize();
    return w;
}

Window::~Window() {
    close();
}

void Window::close() {
    if (mContext) {
        SDL_GL_DeleteContext(mContext);
        mContext = nullptr;
    }
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
}

void Window::syncFrameSize() {
    if (!mWindow) {
        return;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    if (w > 0 && h > 0) {
        setFrameSize(engine::Size(static_cast<float>(w), static_cast<float>(h)));
    }
}

void Window::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full) {
        SDL_SetWindowFullscreen(mWindow, 0);
        SDL_SetWindowSize(mWindow, mWindowedWidth, mWindowedHeight);
        SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_GetWindowSize(mWindow, &mWindowedWidth, &mWindowedHeight);
        int width = mWindowedWidth, height = mWindowedHeight;
        desktopSize(width, height);
        SDL_SetWindowPosition(mWindow, 0, 0);
        SDL_SetWindowSize(mWindow, width, height);
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    syncFrameSize();
}

}  // namespace desktop
