// SPDX-License-Identifier: MIT
#include "app/Screens.h"

#include "battle/GameScene.h"
#include "common/Screens.h"
#include "hub/StartScene.h"
#include "title/GameLoadScene.h"

namespace app {

// The only place that knows every screen's class.
void registerScreens() {
    screens::setMaker(screens::Screen::Title,
                      []() -> engine::ScenePtr { return GameLoadScene::createScene(); });
    screens::setMaker(screens::Screen::Hub,
                      []() -> engine::ScenePtr { return StartScene::createScene(); });
    screens::setPreparer(screens::Screen::Hub, [] { StartScene::prepare(); });
    screens::setMaker(screens::Screen::Battle,
                      []() -> engine::ScenePtr { return GameScene::createScene(); });
}

}  // namespace app
