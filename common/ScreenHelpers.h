// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "common/SaveKeys.h"
#include "engine/math/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace screen {

// A picture at (x, y), not yet added anywhere.
std::shared_ptr<engine::Sprite> image(const char* file, float x, float y);

// Adds a picture at `at` with z order `z` (and a name, when given); returns it for tweaks.
engine::Sprite* addSprite(engine::Node& parent, const char* file, engine::Vec2 at, int z,
                          const char* name = nullptr);

// The exit boxes show a hero still to be won: fills `list` with the heroes not owned, in index
// order, and draws one of them with equal chance; -1 when every hero is owned.
int drawLockedHero(const std::array<bool, save::kHeroCount>& owned, std::vector<int>& list);

}  // namespace screen
