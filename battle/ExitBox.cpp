#include <string>

#include "battle/GameScene.h"
#include "common/ScreenHelpers.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr int kExitBoxZ = 200;

struct ExitBoxLook {
    const char* continueBtn;
    const char* exitBtn;
    const char* frame;
};
// By [cursor][blink]: only the selected button and the frame blink.
constexpr ExitBoxLook kExitBoxLooks[2][2] = {
    {{"continuebtn.png", "exitbtn.png", "exitcase.png"},
     {"continuebtn_1.png", "exitbtn.png", "exitcase_1.png"}},
    {{"continuebtn.png", "exitbtn.png", "exitcase.png"},
     {"continuebtn.png", "exitbtn_1.png", "exitcase_1.png"}},
};
}  // namespace

void GameScene::showExitBox() {
    mRunning = false;
    mExitBoxShown = true;
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    screen::addSprite(*this, "translucent.png", {w / 2, h / 2}, kExitBoxZ, "Translucent");
    engine::Sprite* box =
        screen::addSprite(*this, "exitbox_0_1.png", {w / 2 - 155, h / 2}, kExitBoxZ, "ExitBox");
    // With every hero owned the first picture stays.
    int hero = screen::drawLockedHero(mHeroState, mExitHeroList);
    if (hero >= 0) {
        box->setTexture("exitbox_" + std::to_string(hero) + "_1.png");
    }
    screen::addSprite(*this, "continuebtn.png", {w / 2 - 45, h / 2 - 130}, kExitBoxZ,
                      "ContinueBtn");
    screen::addSprite(*this, "exitbtn.png", {w / 2 + 115, h / 2 - 130}, kExitBoxZ, "ExitBtn");
    screen::addSprite(*this, "exitcase.png", {w / 2 + 115, h / 2 - 130}, kExitBoxZ, "ExitCase");
    exitBoxAction();
}

void GameScene::hideExitBox() {
    mExitCursor = 1;
    mExitBoxShown = false;
    mRunning = true;
    if (getChildByName("ExitBox")) {
        for (const char* name : {"ExitBox", "ContinueBtn", "ExitBtn", "ExitCase", "Translucent"}) {
            removeChildByName(name);
        }
    }
}

void GameScene::exitBoxAction() {
    auto* cont = getChild<engine::Sprite>("ContinueBtn");
    auto* frame = getChild<engine::Sprite>("ExitCase");
    auto* exit = getChild<engine::Sprite>("ExitBtn");
    if (!cont || !frame || !exit) {
        return;
    }
    const ExitBoxLook& look = kExitBoxLooks[mExitCursor == 1][mExitBlink == 1];
    cont->setTexture(look.continueBtn);
    exit->setTexture(look.exitBtn);
    frame->setTexture(look.frame);
}
