// SPDX-License-Identifier: MIT
#include "common/LackGoldTip.h"

#include <string>

#include "engine/action/Action.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float kTipX = 640;
constexpr float kTipY = 540;  // fixed design coordinates, whatever the visible size
constexpr int kTipZ = 100;
constexpr const char* kTipName = "LackGoldLabel";

// The message label; it carries the callback of the tip it shows.
class LackGoldLabel : public engine::Label {
  public:
    std::function<void()> mCallBack;
};

}  // namespace

LackGoldTip* LackGoldTip::mInstance = nullptr;

LackGoldTip* LackGoldTip::getInstance() {
    if (!mInstance) {
        mInstance = new LackGoldTip();  // lives until the process ends
    }
    return mInstance;
}

void LackGoldTip::getTip(engine::Node* parent, int price, std::function<void()> callBack) {
    if (!parent) {
        return;
    }
    engine::Node* label = parent->getChildByName(kTipName);
    if (label) {
        // Still rising: start again from the bottom, keeping its text and callback.
        label->stopAllActions();
        label->setPositionY(kTipY);
    } else {
        auto created = engine::makeNode<LackGoldLabel>("不足" + std::to_string(price) + "金币!",
                                                       "Arial", 50.0f);
        if (!created) {
            return;
        }
        created->setTextColor({255, 0, 0, 255});
        created->setName(kTipName);
        created->setPosition(kTipX, kTipY);
        created->mCallBack = std::move(callBack);
        label = created.get();
        parent->addChild(std::move(created), kTipZ);
    }
    label->runAction(engine::sequence(engine::moveBy(0.75, {0, 50}),
                                      engine::callFunc([this, label] { tipMoveCallBack(label); })));
}

void LackGoldTip::tipMoveCallBack(engine::Node* label) {
    if (!label) {
        return;
    }
    if (auto* tip = dynamic_cast<LackGoldLabel*>(label); tip && tip->mCallBack) {
        auto callBack = tip->mCallBack;  // the callback may remove the parent, and the label
        callBack();
    }
    label->removeFromParent();
}
