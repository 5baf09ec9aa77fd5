// SPDX-License-Identifier: MIT
// The workshop's rules: loading and saving the part data, the upgrade request on Enter and
// its feedback (tips and arrows).
#include <cstdio>
#include <string>

#include "common/SaveKeys.h"
#include "engine/action/Action.h"
#include "engine/action/FrameAnimation.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "panels/MainWeaponLayer.h"

namespace {
std::string arrowTipName(int part) {
    char name[24];
    std::snprintf(name, sizeof name, weapon::kArrowTipName, part);
    return name;
}
}  // namespace

void MainWeaponLayer::loadData() {
    for (int p = 0; p < weapon::kPartCount; ++p) {
        mPartsLevel[p] = save::partsLevel(p);
        mPartsAmount[p] = save::partsAmount(p);
    }
}

void MainWeaponLayer::saveData() {
    engine::StoreBatch batch;
    for (int p = 0; p < weapon::kPartCount; ++p) {
        save::setPartsLevel(p, mPartsLevel[p]);
        save::setPartsAmount(p, mPartsAmount[p]);
    }
}

void MainWeaponLayer::updateLayer() {
    for (int p = 0; p < weapon::kPartCount; ++p) {
        const std::string level = std::to_string(mPartsLevel[p]);
        mLevelLabels[p]->setString(level);
        mAmountLabels[p]->setString(std::to_string(mPartsAmount[p]) + "/" +
                                    std::to_string(weapon::kPiecesPerLevel));
        mSmallLevelLabels[p]->setString(level);
        if (Node* marker = getChildByTag(p)) {
            marker->setVisible(mPartsAmount[p] >= weapon::kPiecesPerLevel);
        }
    }
}

bool MainWeaponLayer::maxLevel() const {
    for (int level : mPartsLevel) {
        if (level < weapon::kMaxLevel) {
            return false;
        }
    }
    return true;
}

bool MainWeaponLayer::enoughFrame_1() const {
    for (int amount : mPartsAmount) {
        if (amount >= weapon::kPiecesPerLevel) {
            return true;
        }
    }
    return false;
}

bool MainWeaponLayer::enoughFrame_2() const {
    if (mCaseIndex == weapon::kOnceUpLevelCase) {
        return false;
    }
    return mPartsAmount[weapon::partOfCase(mCaseIndex)] >= weapon::kPiecesPerLevel;
}

void MainWeaponLayer::clickEnter() {
    if (mUpLevelPlaying) {
        return;
    }
    if (mCaseIndex == weapon::kOnceUpLevelCase) {
        if (maxLevel()) {
            maxLevelTip(weapon::kAllPartsAtMax);
        } else if (enoughFrame_1()) {
            clickOnceUpLevel();
        } else {
            lackframetip();
        }
        return;
    }
    // The maximum comes first: a part at level 30 shows the tip whatever its pieces.
    if (mPartsLevel[weapon::partOfCase(mCaseIndex)] >= weapon::kMaxLevel) {
        maxLevelTip(weapon::kPartAtMax);
    } else if (enoughFrame_2()) {
        clickUpLevel();
    } else {
        lackframetip();
    }
}

void MainWeaponLayer::clickUpLevel() {
    const int p = weapon::partOfCase(mCaseIndex);
    mPartsLevel[p] += 1;
    mPartsAmount[p] -= weapon::kPiecesPerLevel;
    saveData();
    loadData();
    updateLayer();
}

void MainWeaponLayer::clickOnceUpLevel() {
    for (int p = 0; p < weapon::kPartCount; ++p) {
        if (mPartsAmount[p] >= weapon::kPiecesPerLevel && mPartsLevel[p] < weapon::kMaxLevel) {
            mPartsLevel[p] += 1;
            mPartsAmount[p] -= weapon::kPiecesPerLevel;
            upLevelSuccessActionStart(p);
        }
    }
    saveData();
    loadData();
    updateLayer();
}

void MainWeaponLayer::lackframetip() {
    const float x = mVisibleSize.width / 2, y = mVisibleSize.height * 3 / 4;
    Node* tip = getChildByName(weapon::kLackFrameTipName);
    if (tip) {
        // A second request restarts the rise of the tip already shown.
        tip->stopAllActions();
        tip->setPositionY(y);
    } else {
        auto sprite = engine::Sprite::create(weapon::kLackFrameTipImage);
        sprite->setPosition(x, y);
        tip = sprite.get();
        addChild(sprite, weapon::kTipZ, weapon::kLackFrameTipName);
    }
    tip->runAction(
        engine::sequence(engine::moveTo(weapon::kLackFrameTipRise, {x, y + weapon::kTipRiseBy}),
                         engine::callFunc([this] { lackFrameTipFinish(); })));
}

void MainWeaponLayer::lackFrameTipFinish() {
    removeChildByName(weapon::kLackFrameTipName);
}

void MainWeaponLayer::maxLevelTip(const weapon::MaxLevelTip& tip) {
    const float x = mVisibleSize.width / 2, y = mVisibleSize.height * 3 / 4;
    auto sprite = engine::Sprite::create(tip.image);
    sprite->setPosition(x, y);
    sprite->runAction(engine::sequence(engine::moveTo(tip.rise, {x, y + weapon::kTipRiseBy}),
                                       engine::callFunc([this] { maxLevelActionFinish(); })));
    addChild(sprite, weapon::kTipZ, weapon::kMaxLevelTipName);
}

void MainWeaponLayer::maxLevelActionFinish() {
    removeChildByName(weapon::kMaxLevelTipName);
}

void MainWeaponLayer::upLevelSuccessActionStart(int part) {
    mUpLevelPlaying = true;
    const std::string name = arrowTipName(part);
    if (getChildByName(name)) {
        return;
    }
    const engine::Vec2 icon = mPartIcons[part]->getPosition();
    auto arrow = engine::Sprite::create(weapon::kArrowTipFirstImage);
    arrow->setPosition(icon.x, icon.y + weapon::kArrowTipAboveIcon);
    addChild(arrow, weapon::kArrowTipZ, name);
    arrow->runAction(engine::frameAnimation(
        engine::numberedFrames(weapon::kArrowTipFrames, weapon::kArrowTipFirstFrame,
                               weapon::kArrowTipLastFrame,
                               {weapon::kArrowTipFrameWidth, weapon::kArrowTipFrameHeight}),
        weapon::kArrowTipPerFrame, true));
    scheduleOnce([this](float dt) { upLevelSuccessActionFinish(dt); }, weapon::kArrowTipSeconds,
                 "upLevelSuccessActionFinish");
}

void MainWeaponLayer::upLevelSuccessActionFinish(float) {
    for (int p = 0; p < weapon::kPartCount; ++p) {
        removeChildByName(arrowTipName(p));
    }
    mUpLevelPlaying = false;
}
