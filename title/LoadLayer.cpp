// SPDX-License-Identifier: MIT
#include "title/LoadLayer.h"

#include <cstdio>
#include <string>

#include "common/LoadingHost.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/Picture.h"
#include "engine/res/PictureWatch.h"

namespace {
std::string coverPicture() {
    char name[64];
    std::snprintf(name, sizeof name, "loadlayer/loadbg-%d.png", 1);
    return name;
}
}  // namespace

std::shared_ptr<LoadLayer> LoadLayer::create() {
    return engine::makeNode<LoadLayer>();
}

bool LoadLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    mVisibleSize = engine::director().getVisibleSize();
    mOrigin = engine::director().getVisibleOrigin();

    auto picture = engine::Sprite::create(coverPicture());
    // Fixed design coordinates: the picture is drawn for the 1280 x 720 design area.
    picture->setPosition(640, 360);
    addChild(picture, 1, 1);

    scheduleOnce([this](float) { loadFinish(); }, kSeconds, "loadFinish");
    return true;
}

void LoadLayer::nameAhead() {
    engine::NamingAhead ahead;
    engine::loadPicture(coverPicture());
}

void LoadLayer::loadFinish() {
    if (auto* host = dynamic_cast<LoadingHost*>(getParent())) {
        host->loadFinish();
    }
}
