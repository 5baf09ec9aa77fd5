// SPDX-License-Identifier: MIT
#include "common/ExitBox.h"
#include "battle/GameScene.h"

namespace {
constexpr box::ExitBox kExitBox(
    {
        200,
        "Translucent",
        "ExitBox",
        "exitbox_0_1.png",
        {-155, 0},
        {"ContinueBtn", "ExitBtn"},
        {{-45, -130}, {115, -130}},
        "ExitCase",
        true,
        {595, 755},  // W/2 - 45 and W/2 + 115 on a 1280-wide screen
        {{{"continuebtn.png", "exitbtn.png", "exitcase.png"},
          {"continuebtn_1.png", "exitbtn.png", "exitcase_1.png"}},
         {{"continuebtn.png", "exitbtn.png", "exitcase.png"},
          {"continuebtn.png", "exitbtn_1.png", "exitcase_1.png"}}},
    },
    "_1.png");
}  // namespace

void GameScene::nameExitBox() const {
    kExitBox.nameAhead(mHeroState);
}

void GameScene::showExitBox() {
    mMode = battle::Mode::exitBox();
    kExitBox.show(*this, mVisibleSize, mHeroState, mExitHeroList, mExitCursor, mExitBlink);
}

void GameScene::hideExitBox() {
    mMode = battle::Mode::running();
    kExitBox.hide(*this, mExitCursor);
}

void GameScene::moveExitCursor() {
    kExitBox.flip(*this, mVisibleSize, mExitCursor, mExitBlink);
}

void GameScene::exitBoxAction() {
    kExitBox.paint(*this, mExitCursor, mExitBlink);
}
