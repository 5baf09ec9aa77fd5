// SPDX-License-Identifier: MIT
#pragma once

// What things cost in gold, wherever they are sold.
namespace prices {

// A hero joins for good: the battle's offer, and the unlock in the hero and skin panels.
inline constexpr int kHero = 2500;
// A skin bought without its two pieces.
inline constexpr int kSkin = 1000;
// Automatic fire in the battle (digit 1, or its offer).
inline constexpr int kAutoAttack = 800;

}  // namespace prices
