// SPDX-License-Identifier: MIT
#include <string>

#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Timeline.h"
#include "hub/HubCases.h"
#include "hub/StartScene.h"

namespace {
constexpr float kBricksWrapBelow = -700;
constexpr float kBricksWrapTo = 700;
}  // namespace

void StartScene::casePosition(int direction) {
    mCaseIndex = hub::kCaseMoves[mCaseIndex][direction];
    for (int tag = 1; tag <= kCaseCount; ++tag) {
        if (Node* door = getChildByTag(tag)) {
            door->setVisible(false);
        }
    }
    if (Node* door = getChildByTag(mCaseIndex + 1)) {
        door->setVisible(true);
    }
    if (engine::Timeline* timeline = mDoorTimelines[mCaseIndex]) {
        timeline->play("D1", hub::kCases[mCaseIndex].doorLoops);
    }
    // The blink phase carries on from where it is; only the pictures change now.
    for (int i = 0; i < kCaseCount; ++i) {
        if (auto* c = getChild<engine::Sprite>(hub::kCases[i].name)) {
            c->setTexture(i == mCaseIndex ? hub::kCases[i].phase0 : hub::kCases[i].normal);
        }
    }
}

void StartScene::caseAndIconAction() {
    for (int i = 0; i < kCaseCount; ++i) {
        auto* c = getChild<engine::Sprite>(hub::kCases[i].name);
        if (!c) {
            continue;
        }
        const hub::CaseLook& look = hub::kCases[i];
        if (i != mCaseIndex) {
            c->setTexture(look.normal);
        } else {
            c->setTexture(mCaseBlink == 1 ? look.phase1 : look.phase0);
        }
    }
}

void StartScene::moveBricksNode() {
    float x = mBricksNode->getPositionX();
    mBricksNode->setPositionX(x < kBricksWrapBelow ? kBricksWrapTo : x - 1);
}

void StartScene::showGameGold() {
    mGoldLabel->setString(std::to_string(save::gold(save::kGoldInHubDisplay)));
}
