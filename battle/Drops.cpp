// SPDX-License-Identifier: MIT
#include "battle/GameScene.h"
#include "common/SaveKeys.h"
#include "engine/action/Action.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"

// A drop is written to the store at once, whatever becomes of the battle.
void GameScene::productSkin() {
    int kind = engine::randomInt(0, save::kSkinPieceKinds - 1);
    save::addSkinPiece(kind);

    const float W = mVisibleSize.width;
    const float H = mVisibleSize.height;
    auto image = engine::Sprite::create("gamescene/skinframe.png");
    image->setPosition(W / 2, H / 4 - 100);
    addChild(image, 50);
    engine::Node* raw = image.get();
    image->runAction(engine::sequence(engine::moveTo(1.0, {W / 2, H / 4 + 100}),
                                      engine::callFunc([this, raw] { productSkinFinish(raw); })));
}

void GameScene::productSkinFinish(engine::Node* image) {
    removeChild(image);
}

void GameScene::productFrame() {
    save::addPartPiece(engine::randomInt(0, save::kPartCount - 1));
}
