// SPDX-License-Identifier: MIT
#include "engine/input/KeyEvents.h"

#include <cassert>

#include "engine/scene/Node.h"

namespace engine {

void EventDispatcher::addKeyListener(Node* owner, KeyListener listener) {
    assert(owner && !owner->weak_from_this().expired());
    mEntries.push_back(
        std::make_shared<Entry>(Entry{owner, owner->weak_from_this(), std::move(listener)}));
}

void EventDispatcher::removeKeyListeners(Node* owner) {
    for (auto& e : mEntries) {
        if (e->owner == owner) {
            e->dead = true;
        }
    }
}

void EventDispatcher::dispatch(int code, bool pressed) {
    auto pass = mEntries;  // handlers may add or remove listeners, or replace the scene
    for (auto& e : pass) {
        if (e->dead) {
            continue;
        }
        NodePtr node = e->weak.lock();
        if (!node) {
            e->dead = true;
            continue;
        }
        if (!node->isActive()) {
            continue;
        }
        auto& fn = pressed ? e->listener.onPressed : e->listener.onReleased;
        if (fn) {
            fn(code);
        }
    }
    std::erase_if(mEntries, [](auto& e) { return e->dead; });
}

}  // namespace engine
