// SPDX-License-Identifier: MIT
#include "common/ExitBox.h"
#include "hub/StartScene.h"

namespace {
// Cursor 0 go to buy, 1 exit.
constexpr box::ExitBox kExitBox(
    {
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
    },
    ".png");
}  // namespace

void StartScene::showExitBox() {
    mState = {Mode::ExitBox};
    kExitBox.show(*this, mVisibleSize, mHeroState, mExitHeroList, mExitCursor, mExitBlink);
}

void StartScene::hideExitBox() {
    mState = {Mode::Cases};
    kExitBox.hide(*this, mExitCursor);
}

void StartScene::exitBoxAction() {
    kExitBox.paint(*this, mExitCursor, mExitBlink);
}

void StartScene::moveExitCursor() {
    kExitBox.flip(*this, mVisibleSize, mExitCursor, mExitBlink);
}

void StartScene::answerExitBox() {
    if (mExitCursor == box::ExitBox::kExit) {
        leaveForTitle();
    } else {
        showLayer(1);
    }
}
