#include <string>

#include "common/ScreenHelpers.h"
#include "engine/nodes/Sprite.h"
#include "hub/StartScene.h"

namespace {
constexpr int kExitBoxZ = 100;
// The buttons' x at the 1280 design width.
constexpr float kGoToBuyX = 595;
constexpr float kExitX = 755;

struct ExitBoxLook {
    const char* exitBtn;
    const char* frame;
    const char* goToBuyBtn;
};
// By [cursor: 0 go to buy, 1 exit][blink]: only the selected button and the frame blink.
constexpr ExitBoxLook kExitBoxLooks[2][2] = {
    {{"exitbtn_2.png", "exitcase.png", "gotobuybtn.png"},
     {"exitbtn_2.png", "exitcase_1.png", "gotobuybtn_1.png"}},
    {{"exitbtn_2.png", "exitcase.png", "gotobuybtn.png"},
     {"exitbtn_3.png", "exitcase_1.png", "gotobuybtn.png"}},
};

constexpr const char* kExitBoxNodes[] = {"ExitBox", "GoToBuyBtn", "ExitBtn", "ExitCase",
                                         "Translucent"};
}  // namespace

void StartScene::showExitBox() {
    mExitBoxShown = true;
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    screen::addSprite(*this, "translucent.png", {w / 2, h / 2}, kExitBoxZ, "Translucent");
    engine::Sprite* picture =
        screen::addSprite(*this, "exitbox_0.png", {w / 2 - 155, h / 2}, kExitBoxZ, "ExitBox");
    // The box shows one of the heroes still to be bought, each with equal chance.
    int hero = screen::drawLockedHero(mHeroState, mExitHeroList);
    if (hero >= 0) {
        picture->setTexture("exitbox_" + std::to_string(hero) + ".png");
    }
    screen::addSprite(*this, "gotobuybtn.png", {w / 2 - 45, h / 2 - 130}, kExitBoxZ, "GoToBuyBtn");
    screen::addSprite(*this, "exitbtn_2.png", {w / 2 + 115, h / 2 - 130}, kExitBoxZ, "ExitBtn");
    screen::addSprite(*this, "exitcase.png", {w / 2 + 115, h / 2 - 130}, kExitBoxZ, "ExitCase");
    exitBoxAction();
}

void StartScene::hideExitBox() {
    mExitCursor = 1;
    mExitBoxShown = false;
    if (getChildByName("ExitBox")) {
        for (const char* name : kExitBoxNodes) {
            removeChildByName(name);
        }
    }
}

void StartScene::exitBoxAction() {
    auto* goToBuy = getChild<engine::Sprite>("GoToBuyBtn");
    auto* frame = getChild<engine::Sprite>("ExitCase");
    auto* exit = getChild<engine::Sprite>("ExitBtn");
    if (!goToBuy || !frame || !exit) {
        return;
    }
    const ExitBoxLook& look = kExitBoxLooks[mExitCursor == 1][mExitBlink == 1];
    exit->setTexture(look.exitBtn);
    frame->setTexture(look.frame);
    goToBuy->setTexture(look.goToBuyBtn);
}

void StartScene::moveExitCursor() {
    mExitCursor = 1 - mExitCursor;
    if (Node* frame = getChildByName("ExitCase")) {
        frame->setPositionX(mExitCursor == 1 ? kExitX : kGoToBuyX);
    }
    exitBoxAction();
}

void StartScene::answerExitBox() {
    if (mExitCursor == 1) {
        leaveForTitle();
    } else {
        mLayerMoving = true;
        showLayer(1);
    }
}
