// SPDX-License-Identifier: MIT
#include "app/FirstScene.h"

#include "app/Screens.h"
#include "common/Screens.h"

namespace app {

engine::ScenePtr createFirstScene(const std::string& name, std::string& error) {
    registerScreens();
    if (name == "title") {
        return screens::make(screens::Screen::Title);
    }
    if (name == "battle") {
        return screens::make(screens::Screen::Battle);
    }
    if (name == "hub") {
        return screens::make(screens::Screen::Hub);
    }
    error = "no screen named '" + name + "'";
    return nullptr;
}

}  // namespace app
