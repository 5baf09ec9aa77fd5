#include "battle/GameScene.h"
#include "common/ScreenHelpers.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr int kPassFailedBoxZ = 100;

struct PassBoxLook {
    const char* againBtn;
    const char* exitBtn;
    const char* frame;
};
// By [cursor][blink]: only the selected button and the frame blink.
constexpr PassBoxLook kPassBoxLooks[2][2] = {
    {{"againbtn.png", "exitbtn.png", "exitcase.png"},
     {"againbtn_1.png", "exitbtn.png", "exitcase_1.png"}},
    {{"againbtn.png", "exitbtn.png", "exitcase.png"},
     {"againbtn.png", "exitbtn_1.png", "exitcase_1.png"}},
};
}  // namespace

// The box stays until the scene is replaced: it is answered only by leaving.
void GameScene::showPassFailedBox() {
    mPassFailedBoxShown = true;
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    screen::addSprite(*this, "passfailedbox.png", {w / 2 - 155, h / 2}, kPassFailedBoxZ);
    screen::addSprite(*this, "againbtn.png", {w / 2 - 45, h / 2 - 130}, kPassFailedBoxZ,
                      "AgainBtn");
    screen::addSprite(*this, "exitbtn.png", {w / 2 + 115, h / 2 - 130}, kPassFailedBoxZ, "ExitBtn");
    screen::addSprite(*this, "exitcase.png", {w / 2 - 45, h / 2 - 130}, kPassFailedBoxZ,
                      "PassFailedCase");
}

void GameScene::passCasePosition() {
    if (Node* frame = getChildByName("PassFailedCase")) {
        const float w = mVisibleSize.width;
        frame->setPositionX(mPassCursor == 1 ? w / 2 + 115 : w / 2 - 45);
    }
}

void GameScene::passFailedBoxAction() {
    auto* again = getChild<engine::Sprite>("AgainBtn");
    auto* exit = getChild<engine::Sprite>("ExitBtn");
    auto* frame = getChild<engine::Sprite>("PassFailedCase");
    if (!again || !exit || !frame) {
        return;
    }
    const PassBoxLook& look = kPassBoxLooks[mPassCursor == 1][mPassBlink == 1];
    again->setTexture(look.againBtn);
    exit->setTexture(look.exitBtn);
    frame->setTexture(look.frame);
}
