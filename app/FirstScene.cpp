#include "app/FirstScene.h"

#include "battle/GameScene.h"
#include "title/GameLoadScene.h"

namespace app {

engine::ScenePtr createFirstScene(const std::string& name, std::string& error) {
    if (name == "title") {
        return GameLoadScene::createScene();
    }
    if (name == "battle") {
        return GameScene::createScene();
    }
    if (name == "hub") {
        error = "the " + name + " screen is not built yet";
        return nullptr;
    }
    error = "no screen named '" + name + "'";
    return nullptr;
}

}  // namespace app
