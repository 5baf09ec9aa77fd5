// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/math/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The pictures every screen places: made at a point, or added to a parent at once.
namespace sprites {

// A picture at (x, y), not yet added anywhere.
std::shared_ptr<engine::Sprite> image(const char* file, float x, float y);

// Adds a picture at `at` with z order `z` (and a name, when given); returns it for tweaks.
engine::Sprite* addSprite(engine::Node& parent, const char* file, engine::Vec2 at, int z,
                          const char* name = nullptr);

}  // namespace sprites
