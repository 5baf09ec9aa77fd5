// SPDX-License-Identifier: MIT
#include "hosts/desktop/EventRouter.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/sdl/SdlKeys.h"

namespace desktop {

EventRouter::~EventRouter() {
    for (auto& [id, pad] : mPads) {
        SDL_GameControllerClose(pad);
    }
}

void EventRouter::setBackground(bool background) {
    if (background == mBackground) {
        return;
    }
    mBackground = background;
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        return;
    }
    if (background) {
        app->applicationDidEnterBackground();
    } else {
        app->applicationWillEnterForeground();
    }
}

void EventRouter::handleWindow(const SDL_WindowEvent& e, HostRequests& out) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            setBackground(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            out.resized = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            out.quit = true;
            break;
        default:
            break;
    }
}

void EventRouter::handle(const SDL_Event& e, HostRequests& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its press; the game acts on releases, so one press is enough.
            if (e.key.repeat) {
                break;
            }
            bool pressed = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_F11) {
                out.toggleFullscreen = out.toggleFullscreen || pressed;
                break;
            }
            if (auto code = engine::codeForKey(e.key.keysym.sym)) {
                engine::director().queueKey(*code, pressed);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            if (auto code = engine::codeForButton(button)) {
                engine::director().queueKey(*code, e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (mPads.count(id)) {
                    SDL_GameControllerClose(pad);  // already open: the start-up announces pads too
                } else {
                    mPads[id] = pad;
                    engine::logTagged(engine::LogLevel::Info, "input", "gamepad connected: %s",
                                      SDL_GameControllerName(pad));
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = mPads.find(e.cdevice.which);
            if (it != mPads.end()) {
                SDL_GameControllerClose(it->second);
                mPads.erase(it);
                engine::logTagged(engine::LogLevel::Info, "input", "gamepad disconnected");
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace desktop
