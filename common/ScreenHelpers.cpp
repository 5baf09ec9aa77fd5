// SPDX-License-Identifier: MIT
#include "common/ScreenHelpers.h"

#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"

namespace screen {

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

int drawLockedHero(const std::array<bool, save::kHeroCount>& owned, std::vector<int>& list) {
    list.clear();
    for (int i = 0; i < save::kHeroCount; ++i) {
        if (!owned[i]) {
            list.push_back(i);
        }
    }
    if (list.empty()) {
        return -1;
    }
    return list[engine::randomInt(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace screen
