// SPDX-License-Identifier: MIT
#include "engine/input/sdl/SdlKeys.h"

#include "engine/input/KeyCode.h"

namespace engine {

const KeyboardKey kKeyboardKeys[] = {
    {SDLK_LEFT, key::kLeftArrow}, {SDLK_RIGHT, key::kRightArrow}, {SDLK_UP, key::kUpArrow},
    {SDLK_DOWN, key::kDownArrow}, {SDLK_ESCAPE, key::kBack},      {SDLK_BACKSPACE, key::kBack},
    {SDLK_RETURN, key::kEnter},   {SDLK_KP_ENTER, key::kEnter},   {SDLK_SPACE, key::kDpadCenter},
    {SDLK_1, key::kDigit1},       {SDLK_KP_1, key::kDigit1},
};
const int kKeyboardKeyCount = sizeof kKeyboardKeys / sizeof kKeyboardKeys[0];

const GamepadButton kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, key::kDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, key::kDpadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, key::kDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, key::kDpadDown},
    {SDL_CONTROLLER_BUTTON_A, key::kDpadCenter},
    {SDL_CONTROLLER_BUTTON_B, key::kBack},
    {SDL_CONTROLLER_BUTTON_X, key::kDigit1},
};
const int kGamepadButtonCount = sizeof kGamepadButtons / sizeof kGamepadButtons[0];

std::optional<int> codeForKey(SDL_Keycode k) {
    for (int i = 0; i < kKeyboardKeyCount; ++i) {
        if (kKeyboardKeys[i].sdl == k) {
            return kKeyboardKeys[i].code;
        }
    }
    return std::nullopt;
}

std::optional<int> codeForButton(SDL_GameControllerButton b) {
    for (int i = 0; i < kGamepadButtonCount; ++i) {
        if (kGamepadButtons[i].sdl == b) {
            return kGamepadButtons[i].code;
        }
    }
    return std::nullopt;
}

}  // namespace engine
