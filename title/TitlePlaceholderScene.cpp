#include "title/TitlePlaceholderScene.h"

engine::ScenePtr TitlePlaceholderScene::createScene() {
    return engine::makeNode<TitlePlaceholderScene>();
}
