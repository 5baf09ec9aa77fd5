#include <string>

#include "battle/GameScene.h"
#include "engine/base/Random.h"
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
    auto add = [&](const char* file, const char* name, float x, float y) {
        auto sprite = engine::Sprite::create(file);
        sprite->setPosition(x, y);
        engine::Sprite* raw = sprite.get();
        addChild(std::move(sprite), kExitBoxZ, name);
        return raw;
    };
    add("translucent.png", "Translucent", w / 2, h / 2);
    engine::Sprite* box = add("exitbox_0_1.png", "ExitBox", w / 2 - 155, h / 2);
    // The picture shows one of the heroes still locked; with none locked it stays as it is.
    mExitHeroList.clear();
    for (int i = 0; i < battle::kHeroCount; ++i) {
        if (!mHeroState[i]) {
            mExitHeroList.push_back(i);
        }
    }
    if (!mExitHeroList.empty()) {
        int pick = engine::randomInt(0, static_cast<int>(mExitHeroList.size()) - 1);
        box->setTexture("exitbox_" + std::to_string(mExitHeroList[pick]) + "_1.png");
    }
    add("continuebtn.png", "ContinueBtn", w / 2 - 45, h / 2 - 130);
    add("exitbtn.png", "ExitBtn", w / 2 + 115, h / 2 - 130);
    add("exitcase.png", "ExitCase", w / 2 + 115, h / 2 - 130);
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
