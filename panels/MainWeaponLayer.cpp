// SPDX-License-Identifier: MIT
#include "panels/MainWeaponLayer.h"

#include <string>

#include "common/Blink.h"
#include "engine/director/Director.h"
#include "engine/dump/StateWriter.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr int kNodeZ = 1;

engine::Vec2 around(engine::Vec2 centre, weapon::Offset offset) {
    return {centre.x + offset.x, centre.y + offset.y};
}
}  // namespace

std::shared_ptr<MainWeaponLayer> MainWeaponLayer::create() {
    return engine::makeNode<MainWeaponLayer>();
}

bool MainWeaponLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    mCaseX = weapon::kCaseX;
    mCaseY = weapon::kCaseY;
    mPartsAmount.fill(0);
    mPartsLevel.fill(0);
    mVisibleSize = engine::director().getVisibleSize();
    mUpLevelPlaying = false;
    mCaseIndex = 0;
    mCaseBlink = 0;
    mCaseBlinkCount = 0;
    buildNodes();
    loadData();
    updateLayer();
    scheduleUpdate();
    return true;
}

void MainWeaponLayer::buildNodes() {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    const engine::Vec2 centre{w / 2, h / 2};
    const engine::Vec2 strip{w / 2, h / 6};
    auto sprite = [](const char* file, engine::Vec2 at) {
        auto s = engine::Sprite::create(file);
        s->setPosition(at);
        return s;
    };
    auto label = [](const std::string& text, const char* font, engine::Vec2 at) {
        auto l = engine::BMLabel::create(text, font);
        l->setPosition(at);
        return l;
    };

    // Created in the order of the node table, added so that the cursor draws on top.
    auto machine = sprite(weapon::kMachineImage, centre);
    std::array<std::shared_ptr<engine::Sprite>, weapon::kPartCount> icons, markers;
    std::array<std::shared_ptr<engine::BMLabel>, weapon::kPartCount> levels, amounts, small;
    for (int p = 0; p < weapon::kPartCount; ++p) {
        icons[p] = sprite(weapon::kPartIcons[p], around(centre, weapon::kIconOffsets[p]));
    }
    for (int p = 0; p < weapon::kPartCount; ++p) {
        levels[p] = label("0", weapon::kBlueFont, around(centre, weapon::kLevelOffsets[p]));
    }
    for (int p = 0; p < weapon::kPartCount; ++p) {
        markers[p] =
            sprite(weapon::kReadyMarkerImage, around(centre, weapon::kReadyMarkerOffsets[p]));
    }
    auto upLevelIcon =
        sprite(weapon::kUpLevelIconImage,
               {float(mCaseX[0]), float(mCaseY[0] - weapon::kUpLevelIconAtStartBelow)});
    upLevelIcon->setVisible(false);
    auto onceUpLevel = sprite(weapon::kOnceUpLevelImage, {float(mCaseX[0]), float(mCaseY[0])});
    for (int p = 0; p < weapon::kPartCount; ++p) {
        amounts[p] = label("0/30", weapon::kRedFont, around(centre, weapon::kAmountOffsets[p]));
    }
    for (int p = 0; p < weapon::kPartCount; ++p) {
        small[p] = label("0", weapon::kRedFont, around(strip, weapon::kSmallLevelOffsets[p]));
    }
    auto cursor =
        sprite(weapon::kSmallCase[0], {float(mCaseX[mCaseIndex]), float(mCaseY[mCaseIndex])});

    mMachine = machine.get();
    addChild(machine, kNodeZ);
    for (int p = 0; p < weapon::kPartCount; ++p) {
        mPartIcons[p] = icons[p].get();
        addChild(icons[p], kNodeZ);
    }
    for (int p = 0; p < weapon::kPartCount; ++p) {
        mLevelLabels[p] = levels[p].get();
        addChild(levels[p], kNodeZ);
    }
    for (int p = 0; p < weapon::kPartCount; ++p) {
        mReadyMarkers[p] = markers[p].get();
        addChild(markers[p], kNodeZ, p);
    }
    for (int p = 0; p < weapon::kPartCount; ++p) {
        mAmountLabels[p] = amounts[p].get();
        addChild(amounts[p], kNodeZ);
    }
    for (int p = 0; p < weapon::kPartCount; ++p) {
        mSmallLevelLabels[p] = small[p].get();
        addChild(small[p], kNodeZ);
    }
    mUpLevelIcon = upLevelIcon.get();
    addChild(upLevelIcon, kNodeZ);
    mOnceUpLevelIcon = onceUpLevel.get();
    addChild(onceUpLevel, kNodeZ);
    mCase = cursor.get();
    addChild(cursor, kNodeZ);
}

void MainWeaponLayer::update(float) {
    if (blink::step(mCaseBlink, mCaseBlinkCount, weapon::kBlinkEveryFrames)) {
        caseAndIconAction();
    }
}

void MainWeaponLayer::caseAndIconAction() {
    if (mCaseIndex != weapon::kOnceUpLevelCase) {
        mCase->setTexture(weapon::kBigCase[mCaseBlink]);
        mUpLevelIcon->setTexture(weapon::kUpLevelIconImage);
        return;
    }
    mCase->setTexture(weapon::kSmallCase[mCaseBlink]);
    mOnceUpLevelIcon->setTexture(mCaseBlink == 1 ? weapon::kOnceUpLevelLitImage
                                                 : weapon::kOnceUpLevelImage);
}

void MainWeaponLayer::selectCase(int caseIndex) {
    mCaseIndex = caseIndex;
    casePosition();
}

void MainWeaponLayer::clickUp() {
    selectCase(weapon::kNavigation[mCaseIndex].up);
}
void MainWeaponLayer::clickDown() {
    selectCase(weapon::kNavigation[mCaseIndex].down);
}
void MainWeaponLayer::clickLeft() {
    selectCase(weapon::kNavigation[mCaseIndex].left);
}
void MainWeaponLayer::clickRight() {
    selectCase(weapon::kNavigation[mCaseIndex].right);
}

void MainWeaponLayer::casePosition() {
    const float x = float(mCaseX[mCaseIndex]), y = float(mCaseY[mCaseIndex]);
    mCase->setPosition(x, y);
    if (mCaseIndex != weapon::kOnceUpLevelCase) {
        mUpLevelIcon->setPosition(x, y - weapon::kUpLevelIconBelowPart);
        mUpLevelIcon->setVisible(true);
        mCase->setTexture(weapon::kBigCase[0]);
        return;
    }
    mUpLevelIcon->setPosition(x, y - weapon::kUpLevelIconBelowOnceCase);
    mUpLevelIcon->setVisible(false);
    mCase->setTexture(weapon::kSmallCase[0]);
}

void MainWeaponLayer::reload() {
    loadData();
    updateLayer();
}

void MainWeaponLayer::dumpState(engine::StateWriter& out) const {
    out.put("mCaseIndex", mCaseIndex);
    out.put("mCaseBlink", mCaseBlink);
    out.put("mCaseBlinkCount", mCaseBlinkCount);
    out.put("mUpLevelPlaying", mUpLevelPlaying);
    out.putList("mPartsAmount", mPartsAmount);
    out.putList("mPartsLevel", mPartsLevel);
    out.putList("mCaseX", mCaseX);
    out.putList("mCaseY", mCaseY);
}
