#include "hosts/desktop/Window.h"

#include <cstdlib>
#include <cstring>

#include "engine/app/Application.h"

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

bool wantDesktopGl() {
    const char* v = std::getenv("TAVENOR_GL");
    return v && std::strcmp(v, "desktop") == 0;
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, const Config& config,
                                     std::string& error) {
    std::unique_ptr<Window> w(new Window(
        title, engine::Size(static_cast<float>(config.width), static_cast<float>(config.height))));
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (config.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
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
        w->mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      config.width, config.height, flags);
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
    SDL_GL_MakeCurrent(w->mWindow, w->mContext);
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
    SDL_SetWindowFullscreen(mWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    syncFrameSize();
}

}  // namespace desktop
