// SPDX-License-Identifier: MIT
#include "common/Sprites.h"

#include "engine/nodes/Sprite.h"

namespace sprites {

std::shared_ptr<engine::Sprite> image(const char* file, float x, float y) {
    auto s = engine::Sprite::create(file);
    s->setPosition(x, y);
    return s;
}

engine::Sprite* addSprite(engine::Node& parent, const char* file, engine::Vec2 at, int z,
                          const char* name) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(at);
    if (name) {
        sprite->setName(name);
    }
    engine::Sprite* raw = sprite.get();
    parent.addChild(std::move(sprite), z);
    return raw;
}

}  // namespace sprites
