// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "battle/GameScene.h"
#include "common/ScreenHelpers.h"
#include "common/TwoButtonBox.h"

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

// The box shows a hero still locked, drawn at random.
std::string lockedHeroPicture(int hero) {
    return "exitbox_" + std::to_string(hero) + "_1.png";
}
}  // namespace

void GameScene::nameExitBox() const {
    // A hero bought during the battle stays owned: the heroes locked now are all it may show.
    std::vector<std::string> pictures;
    for (int hero = 0; hero < battle::kHeroCount; ++hero) {
        if (!mHeroState[hero]) {
            pictures.push_back(lockedHeroPicture(hero));
        }
    }
    if (pictures.empty()) {
        pictures.emplace_back(kExitBox.look().picture);
    }
    kExitBox.nameAhead(pictures);
}

void GameScene::showExitBox() {
    mRunning = false;
    mExitBoxShown = true;
    // With every hero owned the look's picture stays.
    int hero = screen::drawLockedHero(mHeroState, mExitHeroList);
    std::string picture = hero >= 0 ? lockedHeroPicture(hero) : kExitBox.look().picture;
    kExitBox.addBack(*this, mVisibleSize, picture.c_str());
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
