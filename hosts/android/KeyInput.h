// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace android_host {

// The key event fields the game looks at, with the platform's numbering.
constexpr int kKeyActionDown = 0;
constexpr int kKeyActionUp = 1;
constexpr int kKeycodeBack = 4;

// One key event from the input queue: a key in the remote's table reaches the game as a
// press or a release (a held key's repeats are dropped, as the game acts on releases).
// True when the event is the game's: the system must not act on it. Back always is, so the
// system never closes the activity behind the game's back; keys the game does not know
// (volume, home) are left to the system.
bool handleKey(int action, int keyCode, int repeatCount);

// What handleKey does with an event, without delivering it: the game's key code to press
// or release, if any, and whether the event is the game's.
struct KeyPress {
    std::optional<int> code;
    bool pressed = false;
    bool handled = false;
};
KeyPress translateKey(int action, int keyCode, int repeatCount);

}  // namespace android_host
