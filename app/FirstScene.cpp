#include "app/FirstScene.h"

#include "battle/GameScene.h"
#include "hub/StartScene.h"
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
        return StartScene::createScene();
    }
    error = "no screen named '" + name + "'";
    return nullptr;
}

}  // namespace app
