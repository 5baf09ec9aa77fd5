// SPDX-License-Identifier: MIT
#include "app/GameApplication.h"

#include <algorithm>

#include "app/Screens.h"
#include "common/Screens.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/res/FileUtils.h"

namespace app {

float contentScaleFor(engine::Size frame) {
    auto tier = [](engine::Size t) {
        return std::min(t.height / kDesignResolution.height, t.width / kDesignResolution.width);
    };
    if (frame.height > kMediumResolution.height) {
        return tier(kLargeResolution);
    }
    if (frame.height > kSmallResolution.height) {
        return tier(kMediumResolution);
    }
    return tier(kSmallResolution);
}

std::unique_ptr<GameApplication> startHook() {
    engine::logTagged(engine::LogLevel::Debug, "main", "Tavenor native library started");
    return std::make_unique<GameApplication>();
}

}  // namespace app

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    app::registerScreens();
    auto& director = engine::director();
    if (!director.getOpenGLView()) {
        director.setOpenGLView(engine::GLView::create("Tavenor"));
    }
    for (const char* folder : app::kSearchPaths) {
        engine::files().addSearchPath(folder);
    }
    director.setAnimationInterval(app::kFrameInterval);
    engine::GLView* view = director.getOpenGLView();
    view->setDesignResolutionSize(app::kDesignResolution.width, app::kDesignResolution.height,
                                  engine::ResolutionPolicy::NoBorder);
    director.setContentScaleFactor(app::contentScaleFor(view->getFrameSize()));

    engine::ScenePtr first = mFirstScene ? mFirstScene() : screens::make(screens::Screen::Title);
    if (!first) {
        return false;
    }
    director.runWithScene(std::move(first));
    return true;
}

// The music is left playing on purpose: the scene saves and the frame loop stops.
void GameApplication::applicationDidEnterBackground() {
    engine::director().enterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    engine::director().enterForeground();
}
