// SPDX-License-Identifier: MIT
#include "panels/SkinLayer.h"

#include <nlohmann/json.hpp>

#include "common/Blink.h"
#include "common/EditorTree.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/dump/StateWriter.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr int kNodeZ = 1;
constexpr int kPreviewZ = 2;
constexpr const char* kPreviewName = "heroNode";
constexpr int kBlinkEveryFrames = 10;
constexpr float kPressedArrowScale = 0.8f;
constexpr float kArrowPressSeconds = 0.2f;
constexpr int kLastHero = skins::kHeroCount - 1;
constexpr int kLastSkin = skins::kSkinsPerHero - 1;

// The blink phases of the mix button and its frame.
constexpr const char* kMixIcons[] = {"skinlayer/mixicon_1.png", "skinlayer/mixicon_2.png"};
constexpr const char* kMixCases[] = {"skinlayer/case_1.png", "skinlayer/case_2.png"};

const char* haveMark(int amount) {
    return amount < 1 ? "skinlayer/nothave.png" : "skinlayer/ishave.png";
}
}  // namespace

std::shared_ptr<SkinLayer> SkinLayer::create() {
    return engine::makeNode<SkinLayer>();
}

bool SkinLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    mVisibleSize = engine::director().getVisibleSize();
    mMixReady = true;
    mCaseBlink = mCaseBlinkCount = 0;
    mSelectHero = mLeftSelectSkin = mRightSelectSkin = 0;
    mBuyCursor = mBuyItem = mNeedGold = 0;
    mBuyBoxShown = false;
    buildPictureTables();
    createNodes();
    loadData();
    updateLayer();
    scheduleUpdate();
    return true;
}

void SkinLayer::buildPictureTables() {
    using skins::PiecePicture;
    for (int r = 0; r < skins::kRecipeCount; ++r) {
        const skins::Recipe& recipe = skins::kRecipes[r];
        mLeftPieceImage[r] = skins::piecePicture(recipe.left, PiecePicture::Skin);
        mLeftPieceName[r] = skins::piecePicture(recipe.left, PiecePicture::Name);
        mLeftPieceTip[r] = skins::piecePicture(recipe.left, PiecePicture::Tip);
        mRightPieceImage[r] = skins::piecePicture(recipe.right, PiecePicture::Skin);
        mRightPieceName[r] = skins::piecePicture(recipe.right, PiecePicture::Name);
        mRightPieceTip[r] = skins::piecePicture(recipe.right, PiecePicture::Tip);
    }
}

void SkinLayer::createNodes() {
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    const float leftX = w / 6 - 20, rightX = w / 6 * 5 + 20;
    auto make = [](const std::string& file, float x, float y) {
        auto sprite = engine::Sprite::create(file);
        sprite->setPosition(x, y);
        return sprite;
    };
    auto add = [this](std::shared_ptr<engine::Sprite> sprite) {
        engine::Sprite* raw = sprite.get();
        addChild(std::move(sprite), kNodeZ);
        return raw;
    };
    auto leftFrame = make("skinlayer/frame.png", leftX, h / 2);
    auto middleFrame = make("skinlayer/middleframe.png", w / 2, h / 2);
    auto rightFrame = make("skinlayer/frame.png", rightX, h / 2);
    rightFrame->setScaleX(-1);  // the left frame's mirror image
    mLeftFrame = add(std::move(leftFrame));
    mRightFrame = add(std::move(rightFrame));
    mMiddleFrame = add(std::move(middleFrame));

    mMixIcon = add(make(kMixIcons[0], w / 2 - 5, h / 6 + 35));
    mMixCase = add(make(kMixCases[0], w / 2 - 5, h / 6 + 35));
    mUpArrow = add(make("skinlayer/uparrowicon.png", w / 2, h / 6 + 85));
    mDownArrow = add(make("skinlayer/downarrowicon.png", w / 2, h / 6 - 15));
    mLeftArrow = add(make("skinlayer/leftarrowicon.png", w / 2 - 105, h / 6 + 35));
    mRightArrow = add(make("skinlayer/rightarrowicon.png", w / 2 + 100, h / 6 + 35));
    mLockIcon = add(make("skinlayer/lock.png", w / 2 - 180, h / 6 * 5 - 80));
    mHeroName = add(make(mHeroNameImage[0], w / 2, h / 6 * 5 - 35));
    mLeftPiece = add(make(mLeftPieceImage[0], leftX, h / 2 + 85));
    mRightPiece = add(make(mRightPieceImage[0], rightX, h / 2 + 85));
    mLeftPieceNameSprite = add(make(mLeftPieceName[0], leftX, h / 2 - 95));
    mRightPieceNameSprite = add(make(mRightPieceName[0], rightX, h / 2 - 95));
    mLeftPieceTipSprite = add(make(mLeftPieceTip[0], leftX, h / 2 - 165));
    mRightPieceTipSprite = add(make(mRightPieceTip[0], rightX, h / 2 - 165));
    mLeftHaveMark = add(make("skinlayer/ishave.png", leftX, h / 6 * 5 + 20));
    mRightHaveMark = add(make("skinlayer/ishave.png", rightX, h / 6 * 5 + 20));
}

void SkinLayer::onEnter() {
    Layer::onEnter();
    loadData();
}

void SkinLayer::update(float) {
    if (blink::step(mCaseBlink, mCaseBlinkCount, kBlinkEveryFrames)) {
        caseAndIconAction();
    }
}

void SkinLayer::caseAndIconAction() {
    mMixIcon->setTexture(kMixIcons[mCaseBlink]);
    mMixCase->setTexture(kMixCases[mCaseBlink]);
}

void SkinLayer::updateLayer() {
    const int r = skins::recipeIndex(mSelectHero, mLeftSelectSkin);
    const int rr = skins::recipeIndex(mSelectHero, mRightSelectSkin);
    mHeroName->setTexture(mHeroNameImage[mSelectHero]);
    mLeftPiece->setTexture(mLeftPieceImage[r]);
    mLeftPieceNameSprite->setTexture(mLeftPieceName[r]);
    mLeftPieceTipSprite->setTexture(mLeftPieceTip[r]);
    mRightPiece->setTexture(mRightPieceImage[rr]);
    mRightPieceNameSprite->setTexture(mRightPieceName[rr]);
    mRightPieceTipSprite->setTexture(mRightPieceTip[rr]);
    mLeftHaveMark->setTexture(haveMark(mLeftPieceAmount[r]));
    mRightHaveMark->setTexture(haveMark(mRightPieceAmount[rr]));
    refreshPreview();
    mLockIcon->setVisible(!mHeroState[mSelectHero]);
}

void SkinLayer::refreshPreview() {
    removeChildByName(kPreviewName);
    // Column 0 of the model table is the plain model; skin s wears the model after it.
    auto preview = editor::makeTree(mHeroModels[mSelectHero][mLeftSelectSkin + 1], "D1", true);
    if (!preview) {
        return;
    }
    preview->setPosition(mVisibleSize.width / 2, mVisibleSize.height / 2 - 40);
    addChild(std::move(preview), kPreviewZ, kPreviewName);
}

void SkinLayer::pressArrow(engine::Sprite* arrow) {
    arrow->setScale(kPressedArrowScale);
    scheduleOnce([this](float) { setArrowScale(1); }, kArrowPressSeconds, "setArrowScale");
}

void SkinLayer::setArrowScale(float) {
    for (engine::Sprite* arrow : {mUpArrow, mDownArrow, mLeftArrow, mRightArrow}) {
        arrow->setScale(1);
    }
}

void SkinLayer::clickUp() {
    if (mBuyBoxShown || !mMixReady) {
        return;
    }
    pressArrow(mUpArrow);
    mSelectHero = mSelectHero == 0 ? kLastHero : mSelectHero - 1;
    mLeftSelectSkin = mRightSelectSkin = 0;
    updateLayer();
}

void SkinLayer::clickDown() {
    if (mBuyBoxShown || !mMixReady) {
        return;
    }
    pressArrow(mDownArrow);
    mSelectHero = mSelectHero == kLastHero ? 0 : mSelectHero + 1;
    mLeftSelectSkin = mRightSelectSkin = 0;
    updateLayer();
}

void SkinLayer::clickLeft() {
    if (mBuyBoxShown) {
        flipBuyCursor();
        return;
    }
    if (!mMixReady) {
        return;
    }
    engine::log("this is SkinLayer::clickLeft()----1");
    mLeftArrow->setScale(kPressedArrowScale);
    engine::log("this is SkinLayer::clickLeft()----2");
    scheduleOnce([this](float) { setArrowScale(1); }, kArrowPressSeconds, "setArrowScale");
    engine::log("this is SkinLayer::clickLeft()----3");
    if (mLeftSelectSkin > 0) {
        --mLeftSelectSkin;
        --mRightSelectSkin;
    } else {
        mLeftSelectSkin = mRightSelectSkin = kLastSkin;
    }
    updateLayer();
}

void SkinLayer::clickRight() {
    if (mBuyBoxShown) {
        flipBuyCursor();
        return;
    }
    if (!mMixReady) {
        return;
    }
    pressArrow(mRightArrow);
    if (mLeftSelectSkin < kLastSkin) {
        ++mLeftSelectSkin;
        ++mRightSelectSkin;
        engine::log("this is mLeftSelectSkin = %d", mLeftSelectSkin);
    } else {
        mLeftSelectSkin = mRightSelectSkin = 0;
    }
    updateLayer();
}

void SkinLayer::clickEnter() {
    const int h = mSelectHero, s = mLeftSelectSkin;
    if (mBuyBoxShown) {
        if (mBuyCursor == 1) {
            hideBuyBox();
        } else if (mMixReady) {
            mMixReady = false;
            payWithGold();
        }
        return;
    }
    if (!mHeroState[h]) {
        unLockTip();
        showBuyBox(0);
        return;
    }
    if (!mMixReady) {
        return;
    }
    mMixReady = false;
    if (mSkinOwned[h][s]) {
        alreadyHeldTip();
        return;
    }
    if (!judgeSkinAmount()) {
        mBuyItem = 1;
        showBuyBox(1);
        return;
    }
    giveSelectedSkin();
    mMixReady = true;
}

void SkinLayer::reload() {
    loadData();
    updateLayer();
}

void SkinLayer::dumpState(engine::StateWriter& out) const {
    out.putList("mHeroState", mHeroState);
    nlohmann::json owned = nlohmann::json::array();
    for (const auto& hero : mSkinOwned) {
        owned.push_back(hero);
    }
    out.putList("mSkinOwned", owned);
    out.putList("mLeftPieceAmount", mLeftPieceAmount);
    out.putList("mRightPieceAmount", mRightPieceAmount);
    out.putList("mLeftPieceImage", mLeftPieceImage);
    out.putList("mLeftPieceName", mLeftPieceName);
    out.putList("mLeftPieceTip", mLeftPieceTip);
    out.putList("mRightPieceImage", mRightPieceImage);
    out.putList("mRightPieceName", mRightPieceName);
    out.putList("mRightPieceTip", mRightPieceTip);
    out.putList("mHeroNameImage", mHeroNameImage);
    out.put("mSelectHero", mSelectHero);
    out.put("mLeftSelectSkin", mLeftSelectSkin);
    out.put("mRightSelectSkin", mRightSelectSkin);
    out.put("mNeedGold", mNeedGold);
    out.put("mBuyItem", mBuyItem);
    out.put("mMixReady", mMixReady);
    out.put("mBuyBoxShown", mBuyBoxShown);
    out.put("mBuyCursor", mBuyCursor);
    out.put("mCaseBlink", mCaseBlink);
    out.put("mCaseBlinkCount", mCaseBlinkCount);
}
