#include <string>

#include "battle/GameScene.h"
#include "common/ScreenHelpers.h"
#include "common/TwoButtonBox.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr box::TwoButtonBox kExitBox({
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
});
}  // namespace

void GameScene::showExitBox() {
    mRunning = false;
    mExitBoxShown = true;
    engine::Sprite* picture = kExitBox.addBack(*this, mVisibleSize);
    // With every hero owned the first picture stays.
    int hero = screen::drawLockedHero(mHeroState, mExitHeroList);
    if (hero >= 0) {
        picture->setTexture("exitbox_" + std::to_string(hero) + "_1.png");
    }
    kExitBox.addFront(*this, mVisibleSize, 1);  // the frame starts on Exit
    exitBoxAction();
}

void GameScene::hideExitBox() {
    mExitCursor = 1;
    mExitBoxShown = false;
    mRunning = true;
    kExitBox.remove(*this);
}

void GameScene::moveExitCursor() {
    mExitCursor = box::flip(mExitCursor);
    kExitBox.moveFrame(*this, mVisibleSize, mExitCursor);
    exitBoxAction();
}

void GameScene::exitBoxAction() {
    kExitBox.paint(*this, mExitCursor, mExitBlink);
}
