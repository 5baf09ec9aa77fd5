// SPDX-License-Identifier: MIT
#include "panels/HeroLayer.h"

#include "common/Blink.h"
#include "engine/director/Director.h"
#include "engine/dump/StateWriter.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/SettingsStore.h"

namespace {

// Weapon rows, in design coordinates that do not follow the visible size.
constexpr float kPictureX = 435;
constexpr float kLevelX = 455;
constexpr float kLevelBelowRow = 37;
constexpr engine::Vec2 kPercentAt[] = {{560, 345}, {570, 255}, {590, 165}};
constexpr float kPriceX = 715;
constexpr float kNameX = 560;
constexpr float kNameAboveRow = 25;
constexpr engine::Vec2 kGradeAt[] = {{510, 330}, {510, 240}, {510, 145}};
constexpr engine::Vec2 kTextAt[] = {{630, 329}, {630, 237}, {630, 145}};
constexpr float kIconX = 815;

// The hero block, from the visible size.
constexpr float kArrowDx = 155;
constexpr float kNameAboveQuarter = 35;
constexpr float kHeadBelowQuarter = 65;

constexpr float kPressedArrowScale = 0.8f;
constexpr float kArrowPressSeconds = 0.2f;
constexpr int kBlinkEveryFrames = 10;

constexpr const char* kNumberFont = "purplenumber.fnt";
constexpr const char* kPriceFont = "yellownumber.fnt";

}  // namespace

std::shared_ptr<HeroLayer> HeroLayer::create() {
    return engine::makeNode<HeroLayer>();
}

HeroLayer::~HeroLayer() = default;

bool HeroLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    mVisibleSize = engine::director().getVisibleSize();
    mCaseBlink = 0;
    mCaseBlinkCount = 0;
    mSelectHero = 0;
    mSelectRow = 1;
    mBuyBoxShown = false;
    mBuyCursor = 0;
    mNeedGold = 0;
    buildTables();
    createNodes();
    loadData();
    showWeapondsData();
    scheduleUpdate();
    return true;
}

void HeroLayer::createNodes() {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    const int hero = mSelectHero;
    auto sprite = [](const std::string& file, float x, float y) {
        auto s = engine::Sprite::create(file);
        s->setPosition(x, y);
        return s;
    };
    auto label = [](const char* font, float x, float y) {
        auto l = engine::BMLabel::create("", font);
        l->setPosition(x, y);
        return l;
    };

    mFrame = sprite("herolayer/frame.png", w / 2, h / 2);
    mLeftArrow = sprite("herolayer/leftarrow.png", w / 2 - kArrowDx, 3 * h / 4 + kNameAboveQuarter);
    mRightArrow =
        sprite("herolayer/rightarrow.png", w / 2 + kArrowDx, 3 * h / 4 + kNameAboveQuarter);
    mHeroName = sprite(mHeroNameImage[hero], w / 2, 3 * h / 4 + kNameAboveQuarter);
    for (int r = 0; r < kRows; ++r) {
        mWeaponPicture[r] = sprite(mWeaponImage[hero][r], kPictureX, mRowY[r]);
    }
    for (int r = 0; r < kRows; ++r) {
        mLevelLabel[r] = label(kNumberFont, kLevelX, mRowY[r] - kLevelBelowRow);
    }
    for (int r = 0; r < kRows; ++r) {
        mPercentLabel[r] = label(kNumberFont, kPercentAt[r].x, kPercentAt[r].y);
    }
    for (int r = 0; r < kRows; ++r) {
        mPriceLabel[r] = label(kPriceFont, kPriceX, mRowY[r]);
    }
    for (int r = 0; r < kRows; ++r) {
        mWeaponName[r] = sprite(mWeaponNameImage[hero][r], kNameX, mRowY[r] + kNameAboveRow);
    }
    for (int r = 0; r < kRows; ++r) {
        mGrade[r] = sprite(mGradeImage[hero][r], kGradeAt[r].x, kGradeAt[r].y);
    }
    for (int r = 0; r < kRows; ++r) {
        mWeaponText[r] = sprite(mWeaponTextImage[hero][r], kTextAt[r].x, kTextAt[r].y);
    }
    for (int r = 0; r < kRows; ++r) {
        mUpLevelIcon[r] = sprite("herolayer/uplevelicon.png", kIconX, mRowY[r]);
    }
    mRowFrame = sprite("herolayer/smallcase_1.png", kIconX, mRowY[0]);
    mHeadIcon = sprite(roster::headIcon(hero), w / 2, 3 * h / 4 - kHeadBelowQuarter);
    mHeadFrame = sprite("herolayer/bigcase_1.png", w / 2, 3 * h / 4 - kHeadBelowQuarter);
    mLock = sprite("herolayer/lock.png", w / 2, 3 * h / 4 - kHeadBelowQuarter);

    // Added in the order made, so that later nodes draw on top at equal z.
    addChild(mFrame, 1);
    addChild(mLeftArrow, 1);
    addChild(mRightArrow, 1);
    addChild(mHeroName, 1);
    for (auto& s : mWeaponPicture) {
        addChild(s, 1);
    }
    for (auto* labels : {&mLevelLabel, &mPercentLabel, &mPriceLabel}) {
        for (auto& l : *labels) {
            addChild(l, 1);
        }
    }
    for (auto* sprites : {&mWeaponName, &mGrade}) {
        for (auto& s : *sprites) {
            addChild(s, 1);
        }
    }
    for (int r = 0; r < kRows; ++r) {
        addChild(mWeaponText[r], r + 1);  // the lower descriptions lie over the upper ones
    }
    for (auto& s : mUpLevelIcon) {
        addChild(s, 1);
    }
    addChild(mRowFrame, 1);
    addChild(mHeadIcon, 1);
    addChild(mHeadFrame, 1);
    addChild(mLock, 1);
}

void HeroLayer::onEnter() {
    Layer::onEnter();
    // Unlocks made elsewhere (the skin panel, the battle shop) show at once.
    loadData();
    showWeapondsData();
}

void HeroLayer::update(float) {
    if (blink::step(mCaseBlink, mCaseBlinkCount, kBlinkEveryFrames)) {
        caseAndIconAction();
    }
}

void HeroLayer::caseAndIconAction() {
    const int selected = mSelectRow - 1;
    if (mCaseBlink == 1) {
        mRowFrame->setTexture("herolayer/smallcase_2.png");
        mHeadFrame->setTexture("herolayer/bigcase_2.png");
        for (int r = 0; r < kRows; ++r) {
            mUpLevelIcon[r]->setTexture(r == selected ? "herolayer/uplevelicon_1.png"
                                                      : "herolayer/uplevelicon.png");
        }
    } else {
        mRowFrame->setTexture("herolayer/smallcase_1.png");
        mHeadFrame->setTexture("herolayer/bigcase_1.png");
        mUpLevelIcon[selected]->setTexture("herolayer/uplevelicon.png");
    }
}

void HeroLayer::showHeroIcon() {
    mHeadIcon->setTexture(roster::headIcon(mSelectHero));
    showWeapondsType();
    showWeapondsData();
    mLock->setVisible(!mHeroState[mSelectHero]);
}

void HeroLayer::moveRow(int step) {
    if (mBuyBoxShown) {
        return;
    }
    mSelectRow = (mSelectRow - 1 + step + kRows) % kRows + 1;
    mRowFrame->setVisible(true);
    mRowFrame->setPositionY(mRowY[mSelectRow - 1]);
    showHeroIcon();
    caseAndIconAction();
}

void HeroLayer::clickUp() {
    moveRow(-1);
}

void HeroLayer::clickDown() {
    moveRow(+1);
}

void HeroLayer::changeHero(int step, engine::Sprite& arrow) {
    if (mBuyBoxShown) {
        flipBuyCursor();
        return;
    }
    mSelectHero = (mSelectHero + step + roster::kHeroCount) % roster::kHeroCount;
    arrow.setScale(kPressedArrowScale);
    scheduleOnce([this](float dt) { setArrowScale(dt); }, kArrowPressSeconds, "setArrowScale");
    showHeroIcon();
    mHeroName->setTexture(mHeroNameImage[mSelectHero]);
}

void HeroLayer::clickLeft() {
    changeHero(-1, *mLeftArrow);
}

void HeroLayer::clickRight() {
    changeHero(+1, *mRightArrow);
}

void HeroLayer::setArrowScale(float) {
    mLeftArrow->setScale(1);
    mRightArrow->setScale(1);
}

void HeroLayer::clickEnter() {
    // A price and what it buys (a hero, a weapon level) are stored together.
    engine::StoreBatch batch;
    if (mBuyBoxShown) {
        if (mBuyCursor == 1) {
            hideBuyBox();
            return;
        }
        mNeedGold = roster::kUnlockPrice;
        if (tryPay(mNeedGold)) {
            paySuccess();
        }
        return;
    }
    if (!mHeroState[mSelectHero]) {
        showUnlockTip();
        showBuyBox(0);
        return;
    }
    if (maxLevel()) {
        showMaxLevelTip();
        return;
    }
    mNeedGold = roster::levelPrice(mWeaponLevel[mSelectHero][mSelectRow - 1]);
    if (tryPay(mNeedGold)) {
        clickUpLevel();
    }
}

void HeroLayer::reload() {
    loadData();
    showWeapondsData();
}

void HeroLayer::dumpState(engine::StateWriter& out) const {
    out.putList("mHeroState", mHeroState);
    out.putList("mWeaponLevel", mWeaponLevel);
    out.put("mSelectHero", mSelectHero);
    out.put("mSelectRow", mSelectRow);
    out.put("mNeedGold", mNeedGold);
    out.put("mHostKind", host() ? 1 : 0);  // 1 over the battle
    out.put("mBuyBoxShown", mBuyBoxShown);
    out.put("mBuyCursor", mBuyCursor);
    out.put("mCaseBlink", mCaseBlink);
    out.put("mCaseBlinkCount", mCaseBlinkCount);
    out.putList("mRowY", mRowY);
}
