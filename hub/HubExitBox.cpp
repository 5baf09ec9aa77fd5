// SPDX-License-Identifier: MIT
#include <string>

#include "common/ScreenHelpers.h"
#include "common/TwoButtonBox.h"
#include "engine/nodes/Sprite.h"
#include "hub/StartScene.h"

namespace {
// Cursor 0 go to buy, 1 exit.
constexpr box::TwoButtonBox kExitBox({
    100,
    "Translucent",
    "ExitBox",
    "exitbox_0.png",
    {-155, 0},
    {"GoToBuyBtn", "ExitBtn"},
    {{-45, -130}, {115, -130}},
    "ExitCase",
    true,
    {595, 755},  // the buttons' x at the 1280 design width
    {{{"gotobuybtn.png", "exitbtn_2.png", "exitcase.png"},
      {"gotobuybtn_1.png", "exitbtn_2.png", "exitcase_1.png"}},
     {{"gotobuybtn.png", "exitbtn_2.png", "exitcase.png"},
      {"gotobuybtn.png", "exitbtn_3.png", "exitcase_1.png"}}},
});
}  // namespace

void StartScene::showExitBox() {
    mState = {Mode::ExitBox};
    engine::Sprite* picture = kExitBox.addBack(*this, mVisibleSize);
    // The box shows one of the heroes still to be bought, each with equal chance.
    int hero = screen::drawLockedHero(mHeroState, mExitHeroList);
    if (hero >= 0) {
        picture->setTexture("exitbox_" + std::to_string(hero) + ".png");
    }
    kExitBox.addFront(*this, mVisibleSize, 1);  // the frame starts on Exit
    exitBoxAction();
}

void StartScene::hideExitBox() {
    mExitCursor = 1;
    mState = {Mode::Cases};
    kExitBox.remove(*this);
}

void StartScene::exitBoxAction() {
    kExitBox.paint(*this, mExitCursor, mExitBlink);
}

void StartScene::moveExitCursor() {
    mExitCursor = box::flip(mExitCursor);
    kExitBox.moveFrame(*this, mVisibleSize, mExitCursor);
    exitBoxAction();
}

void StartScene::answerExitBox() {
    if (mExitCursor == 1) {
        leaveForTitle();
    } else {
        showLayer(1);
    }
}
