#include "battle/GameScene.h"

// The battle's boxes and key handlers are built with the shop, the mission-failed box and
// the exit box; until then these call points do nothing.

void GameScene::showBuyBox(int /*type*/, int /*hero*/) {
    // The shop box comes with the battle shop.
}

void GameScene::showPassFailedBox() {
    // The mission-failed box comes with the battle end.
}

void GameScene::heroJoinTipStart() {
    // The hero-join tip and its offer come with the battle shop.
}

void GameScene::exitBoxAction() {
    // The exit box's pictures come with the exit box.
}

void GameScene::passFailedBoxAction() {
    // The mission-failed box's pictures come with the battle end.
}

void GameScene::onKeyReleased(int /*code*/) {
    // Key routing to the handlers comes with the battle's key handlers.
}
