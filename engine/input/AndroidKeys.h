// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/input/KeyCode.h"

namespace engine {

struct AndroidKeyMapping {
    int android;
    int delivered;
};

// The remote's key codes as the Android platform numbers them.
namespace android_key {
constexpr int kBack = 4;
constexpr int kDigit1 = 8;
constexpr int kDpadUp = 19;
constexpr int kDpadDown = 20;
constexpr int kDpadLeft = 21;
constexpr int kDpadRight = 22;
constexpr int kDpadCenter = 23;
constexpr int kEnter = 66;
constexpr int kMenu = 82;
constexpr int kMediaPlay = 126;
}  // namespace android_key

// The input glue's fixed table: the remote's Android key codes and what reaches the game.
inline constexpr AndroidKeyMapping kAndroidKeyTable[] = {
    {android_key::kBack, key::kBack},
    {android_key::kMenu, key::kMenu},
    {android_key::kDpadUp, key::kDpadUp},
    {android_key::kDpadDown, key::kDpadDown},
    {android_key::kDpadLeft, key::kDpadLeft},
    {android_key::kDpadRight, key::kDpadRight},
    {android_key::kEnter, key::kEnter},
    {android_key::kMediaPlay, key::kPlay},
    {android_key::kDpadCenter, key::kDpadCenter},
    {android_key::kDigit1, key::kDigit1},  // the battle's quick purchase depends on it
};

// The delivered code, or nothing: a key that is not in the table never reaches the game.
std::optional<int> translateAndroidKey(int androidCode);

}  // namespace engine
