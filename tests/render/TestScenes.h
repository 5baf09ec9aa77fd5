// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"

namespace render_test {

// A sprite of `file` at (x, y), added to parent at z.
std::shared_ptr<engine::Sprite> sprite(engine::Node& parent, const std::string& file, float x,
                                       float y, int z = 0);

// One of everything the screens use: anchors, scale, flip, rotation, opacity, a hidden
// node, a missing picture, z-order against arrival order, a nested transform, a progress
// bar, a frame cut from a strip, bitmap-font text and system-font (Chinese) text.
engine::ScenePtr everythingScene();

// A screen with a panel open: backdrop, sprites, a full-screen border, the dim, the panel
// and what sits on it.
engine::ScenePtr panelScreen();

}  // namespace render_test
