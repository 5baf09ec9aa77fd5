// SPDX-License-Identifier: MIT
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

bool Scene::init() {
    setContentSize(director().getVisibleSize());
    return true;
}

void Scene::addKeyListener(KeyListener listener) {
    director().events().addKeyListener(this, std::move(listener));
}

bool Layer::init() {
    setContentSize(director().getVisibleSize());
    return true;
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == mKeyboardEnabled) {
        return;
    }
    mKeyboardEnabled = enabled;
    if (!enabled) {
        director().events().removeKeyListeners(this);
        return;
    }
    director().events().addKeyListener(this,
                                       KeyListener{[this](int code) { onKeyPressed(code); },
                                                   [this](int code) { onKeyReleased(code); }});
}

}  // namespace engine
