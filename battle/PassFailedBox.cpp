// SPDX-License-Identifier: MIT
#include "battle/GameScene.h"
#include "common/TwoButtonBox.h"

namespace {
constexpr box::TwoButtonBox kPassFailedBox({
    100,
    nullptr,
    nullptr,
    "passfailedbox.png",
    {-155, 0},
    {"AgainBtn", "ExitBtn"},
    {{-45, -130}, {115, -130}},
    "PassFailedCase",
    false,
    {0, 0},
    {{{"againbtn.png", "exitbtn.png", "exitcase.png"},
      {"againbtn_1.png", "exitbtn.png", "exitcase_1.png"}},
     {{"againbtn.png", "exitbtn.png", "exitcase.png"},
      {"againbtn.png", "exitbtn_1.png", "exitcase_1.png"}}},
});
}  // namespace

// The box stays until the scene is replaced: it is answered only by leaving.
void GameScene::showPassFailedBox() {
    mMode = battle::Mode::passFailedBox();
    kPassFailedBox.addBack(*this, mVisibleSize);
    kPassFailedBox.addFront(*this, mVisibleSize, 0);  // the frame starts on Again
}

void GameScene::passCasePosition() {
    kPassFailedBox.moveFrame(*this, mVisibleSize, mPassCursor);
}

void GameScene::passFailedBoxAction() {
    kPassFailedBox.paint(*this, mPassCursor, mPassBlink);
}
