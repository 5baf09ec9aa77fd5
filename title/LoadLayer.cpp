#include "title/LoadLayer.h"

#include <cstdio>

#include "common/LoadingHost.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"

std::shared_ptr<LoadLayer> LoadLayer::create() {
    return engine::makeNode<LoadLayer>();
}

bool LoadLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    mVisibleSize = engine::director().getVisibleSize();
    mOrigin = engine::director().getVisibleOrigin();

    char name[64];
    std::snprintf(name, sizeof name, "loadlayer/loadbg-%d.png", 1);
    auto picture = engine::Sprite::create(name);
    // Fixed design coordinates: the picture is drawn for the 1280 x 720 design area.
    picture->setPosition(640, 360);
    addChild(picture, 1, 1);

    scheduleOnce([this](float) { loadFinish(); }, kSeconds, "loadFinish");
    return true;
}

void LoadLayer::loadFinish() {
    if (auto* host = dynamic_cast<LoadingHost*>(getParent())) {
        host->loadFinish();
    }
}
