// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/view/GLView.h"

namespace desktop {

// The game's view as an SDL window with a GL context. OpenGL ES 2.0 is asked for first (what
// TV boxes have); a desktop GL 2.1 context serves when that fails or TAVENOR_GL=desktop.
class Window : public engine::GLView {
  public:
    // The name the desktop knows the game by, that of its menu entry and icon: the window's
    // X11 class and Wayland app id, so that a dock shows one entry with the game's icon.
    static constexpr const char* kDesktopId = "org.tavenor.Tavenor";
    // Gives the video system the desktop id; before it starts, as Wayland reads it then.
    static void nameTheApp();

    struct Config {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool hidden = false;  // tests that only read pixels back
    };
    // Null with error set when no window or context could be made.
    static std::unique_ptr<Window> open(const std::string& title, const Config& config,
                                        std::string& error);
    ~Window() override;

    bool isEs() const { return mEs; }
    SDL_Window* sdlWindow() const { return mWindow; }
    // The drawable size may differ from the window size; the view follows the drawable.
    void syncFrameSize();
    void toggleFullscreen();
    void swap() { SDL_GL_SwapWindow(mWindow); }
    // Destroys the context and the window (before SDL shuts down).
    void close();

  private:
    Window(const std::string& title, engine::Size size) : GLView(title, size) {}

    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    bool mEs = false;
    int mWindowedWidth = 0, mWindowedHeight = 0;  // the size to go back to from full screen
};

}  // namespace desktop
