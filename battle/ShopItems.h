// SPDX-License-Identifier: MIT
#pragma once

#include "battle/HeroTables.h"
#include "common/Prices.h"

namespace battle {

// What the battle shop sells. Kind 1 is automatic fire, kind 2 a hero joining for good.
struct ShopItem {
    int kind;
    const char* name;  // the box's name label; a hero's own name for kind 2
    int price;
};

// Shots counted down by one purchase of automatic fire; the cannon fires once more at 0.
inline constexpr int kAutoFireShots = 30;

inline constexpr ShopItem kShopItems[] = {
    {1, "自动攻击.", prices::kAutoAttack},
    {2, nullptr, prices::kHero},
};

// The heroes' names as the hero-join box shows them, by hero index.
inline constexpr const char* kHeroDisplayNames[kHeroCount] = {
    "拉伦.", "基沃.", "朵丝塔.", "马鲁克.", "佩尔娜.", "特拉沃.",
};

inline const ShopItem& shopItem(int kind) {
    return kShopItems[kind == 2 ? 1 : 0];
}
inline int buyPrice(int kind) {
    return shopItem(kind).price;
}

}  // namespace battle
