// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <optional>

namespace engine {

// The desktop's keyboard and gamepad in the game's delivered key codes.
struct KeyboardKey {
    SDL_Keycode sdl;
    int code;
};
struct GamepadButton {
    SDL_GameControllerButton sdl;
    int code;
};

extern const KeyboardKey kKeyboardKeys[];
extern const int kKeyboardKeyCount;
extern const GamepadButton kGamepadButtons[];
extern const int kGamepadButtonCount;

// The code a key or button delivers, or nothing when the game has no use for it.
std::optional<int> codeForKey(SDL_Keycode key);
std::optional<int> codeForButton(SDL_GameControllerButton button);

}  // namespace engine
