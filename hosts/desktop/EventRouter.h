// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <map>

namespace desktop {

// What the host loop must do after the events of one pass.
struct HostRequests {
    bool quit = false;
    bool toggleFullscreen = false;
    bool resized = false;
};

// Turns SDL events into the game's keys (through the director's queue) and lifecycle hooks.
// Gamepads are opened as they appear and closed as they go, so a pad plugged in while the
// game runs works at once.
class EventRouter {
  public:
    EventRouter() = default;
    ~EventRouter();
    EventRouter(const EventRouter&) = delete;
    EventRouter& operator=(const EventRouter&) = delete;

    void handle(const SDL_Event& event, HostRequests& out);
    // True between a minimise (or hide) and the next restore (or show).
    bool inBackground() const { return mBackground; }
    int gamepadCount() const { return static_cast<int>(mPads.size()); }

  private:
    void handleWindow(const SDL_WindowEvent& e, HostRequests& out);
    void setBackground(bool background);

    std::map<SDL_JoystickID, SDL_GameController*> mPads;
    bool mBackground = false;
};

}  // namespace desktop
