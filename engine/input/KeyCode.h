// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// Delivered key codes, in the platform's keyboard-event numbering.
namespace key {
constexpr int kBack = 6;
constexpr int kReturn = 10;  // Return of a keyboard
constexpr int kMenu = 18;
constexpr int kLeftArrow = 26;
constexpr int kRightArrow = 27;
constexpr int kUpArrow = 28;
constexpr int kDownArrow = 29;
constexpr int kDigit1 = 77;
constexpr int kDpadLeft = 159;
constexpr int kDpadRight = 160;
constexpr int kDpadUp = 161;
constexpr int kDpadDown = 162;
constexpr int kDpadCenter = 163;
constexpr int kEnter = 164;
constexpr int kPlay = 165;
}  // namespace key

struct KeyName {
    const char* name;
    int code;
};

// The names scripts and tools use for the delivered codes.
inline constexpr KeyName kKeyNames[] = {
    {"BACK", key::kBack},
    {"RETURN", key::kReturn},
    {"MENU", key::kMenu},
    {"LEFT", key::kLeftArrow},
    {"RIGHT", key::kRightArrow},
    {"UP", key::kUpArrow},
    {"DOWN", key::kDownArrow},
    {"DIGIT_1", key::kDigit1},
    {"DPAD_LEFT", key::kDpadLeft},
    {"DPAD_RIGHT", key::kDpadRight},
    {"DPAD_UP", key::kDpadUp},
    {"DPAD_DOWN", key::kDpadDown},
    {"DPAD_CENTER", key::kDpadCenter},
    {"ENTER", key::kEnter},
    {"PLAY", key::kPlay},
};

}  // namespace engine
