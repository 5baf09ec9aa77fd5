#include "hub/HubPlaceholderScene.h"

engine::ScenePtr HubPlaceholderScene::createScene() {
    return engine::makeNode<HubPlaceholderScene>();
}
