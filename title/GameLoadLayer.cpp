// SPDX-License-Identifier: MIT
#include "title/GameLoadLayer.h"

#include "common/LoadingHost.h"
#include "engine/director/Director.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Timeline.h"
#include "engine/res/PictureWatch.h"

namespace {
constexpr const char* kFile = "gameloadlayer/zhandouqian/zhandouqian.csb";
}  // namespace

std::shared_ptr<GameLoadLayer> GameLoadLayer::create() {
    return engine::makeNode<GameLoadLayer>();
}

bool GameLoadLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    mVisibleSize = engine::director().getVisibleSize();
    mOrigin = engine::director().getVisibleOrigin();

    auto tree = engine::EditorNode::create(kFile);
    tree->setPosition(mVisibleSize.width / 2, mVisibleSize.height / 2);
    auto timeline = engine::Timeline::create(kFile);
    timeline->setTag(1);
    engine::Timeline* raw = timeline.get();
    tree->runAction(std::move(timeline));
    tree->setTag(1);
    raw->play("D1", true);
    addChild(tree);

    scheduleOnce([this](float) { loadFinish(); }, kSeconds, "loadFinish");
    return true;
}

void GameLoadLayer::nameAhead() {
    engine::NamingAhead ahead;
    engine::EditorNode::create(kFile);  // built and dropped: building names every picture
}

void GameLoadLayer::loadFinish() {
    if (auto* host = dynamic_cast<LoadingHost*>(getParent())) {
        host->loadFinish();
    }
}
