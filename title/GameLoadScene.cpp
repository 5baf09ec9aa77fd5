// SPDX-License-Identifier: MIT
#include "title/GameLoadScene.h"

#include "engine/audio/Audio.h"
#include "title/LoadMainLayer.h"

engine::ScenePtr GameLoadScene::createScene() {
    return create();
}

std::shared_ptr<GameLoadScene> GameLoadScene::create() {
    return engine::makeNode<GameLoadScene>();
}

bool GameLoadScene::init() {
    if (!Scene::init()) {
        return false;
    }
    engine::audio().playBackgroundMusic("bg.mp3", true);
    auto layer = LoadMainLayer::create();
    if (!layer) {
        return false;
    }
    addChild(layer);
    return true;
}
