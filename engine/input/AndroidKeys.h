// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace engine {

struct AndroidKeyMapping {
    int android;
    int delivered;
};

// The input glue's fixed table: the remote's Android key codes and what reaches the game.
inline constexpr AndroidKeyMapping kAndroidKeyTable[] = {
    {4, 6},      // Back
    {82, 18},    // Menu
    {19, 161},   // D-pad up
    {20, 162},   // D-pad down
    {21, 159},   // D-pad left
    {22, 160},   // D-pad right
    {66, 164},   // Enter
    {126, 165},  // media Play
    {23, 163},   // D-pad centre
    {8, 77},     // digit 1: the battle's quick purchase depends on it
};

// The delivered code, or nothing: a key that is not in the table never reaches the game.
std::optional<int> translateAndroidKey(int androidCode);

}  // namespace engine
