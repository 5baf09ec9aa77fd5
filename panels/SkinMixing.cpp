// SPDX-License-Identifier: MIT
// The skin panel's data: loading and saving, mixing a skin from its two pieces, and the two
// gold purchases (a skin, a locked hero).

#include "common/Prices.h"
#include "common/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "panels/SkinLayer.h"

namespace {
constexpr int kBuyHero = 0;
constexpr int kBuySkin = 1;
}  // namespace

void SkinLayer::loadData() {
    for (int i = 0; i < skins::kHeroCount; ++i) {
        for (int j = 0; j < skins::kSkinsPerHero; ++j) {
            mSkinOwned[i][j] = save::skinOwned(i, j);
        }
        // The gift lives in memory until the panel's next save stores it with its flag, so a
        // panel that goes before saving grants it again on its next load, and a hero the
        // player never dressed stays out of the battle's hero line.
        mFirstSkinPending[i] = !save::firstSkinGranted(i);
        if (mFirstSkinPending[i]) {
            mSkinOwned[i][0] = true;
        }
    }
    loadLeftSkinAmount();
    loadRightSkinAmount();
    for (int i = 0; i < skins::kHeroCount; ++i) {
        mHeroState[i] = save::heroOwned(i);
    }
}

void SkinLayer::saveData() {
    engine::StoreBatch batch;
    for (int i = 0; i < skins::kHeroCount; ++i) {
        for (int j = 0; j < skins::kSkinsPerHero; ++j) {
            save::setSkinOwned(i, j, mSkinOwned[i][j]);
        }
        if (mFirstSkinPending[i]) {
            save::setFirstSkinGranted(i, true);
            mFirstSkinPending[i] = false;
        }
    }
    for (int i = 0; i < skins::kHeroCount; ++i) {
        save::setHeroOwned(i, mHeroState[i]);
        engine::log("this is SkinLayer::saveData()---- mHeroState[%d] = %d", i,
                    mHeroState[i] ? 1 : 0);
    }
}

void SkinLayer::loadLeftSkinAmount() {
    for (int r = 0; r < skins::kRecipeCount; ++r) {
        mLeftPieceAmount[r] = save::skinAmount(skins::kRecipes[r].left);
    }
}

void SkinLayer::loadRightSkinAmount() {
    for (int r = 0; r < skins::kRecipeCount; ++r) {
        mRightPieceAmount[r] = save::skinAmount(skins::kRecipes[r].right);
    }
}

bool SkinLayer::judgeSkinAmount() {
    using Judge = bool (*)(SkinLayer&);
    static constexpr Judge kJudges[skins::kHeroCount] = {
        [](SkinLayer& l) { return l.judgeSkinAmount_0(); },
        [](SkinLayer& l) { return l.judgeSkinAmount_1(); },
        [](SkinLayer& l) { return l.judgeSkinAmount_2(); },
        [](SkinLayer& l) { return l.judgeSkinAmount_3(); },
        [](SkinLayer& l) { return l.judgeSkinAmount_4(); },
        [](SkinLayer& l) { return l.judgeSkinAmount_5(); },
    };
    if (mSelectHero < 0 || mSelectHero >= skins::kHeroCount) {
        return false;  // no such hero: nothing to consume, and no skin to give
    }
    if (kJudges[mSelectHero](*this)) {
        updateLayer();
        return true;
    }
    lackFrame();
    updateLayer();
    return false;
}

bool SkinLayer::judgeSkinAmount_0() {
    return consumePieces(0);
}
bool SkinLayer::judgeSkinAmount_1() {
    return consumePieces(1);
}
bool SkinLayer::judgeSkinAmount_2() {
    return consumePieces(2);
}
bool SkinLayer::judgeSkinAmount_3() {
    return consumePieces(3);
}
bool SkinLayer::judgeSkinAmount_4() {
    return consumePieces(4);
}
bool SkinLayer::judgeSkinAmount_5() {
    return consumePieces(5);
}

bool SkinLayer::consumePieces(int hero) {
    const int skin = mLeftSelectSkin >= 0 && mLeftSelectSkin <= 2 ? mLeftSelectSkin : 3;
    const int r = skins::recipeIndex(hero, skin);
    const int left = mLeftPieceAmount[r], right = mRightPieceAmount[r];
    if (left < 1 || right < 1) {
        return false;
    }
    {
        engine::StoreBatch batch;
        save::setSkinAmount(skins::kRecipes[r].left, left - 1);
        save::setSkinAmount(skins::kRecipes[r].right, right - 1);
    }
    loadLeftSkinAmount();
    loadRightSkinAmount();
    return true;
}

void SkinLayer::giveSelectedSkin() {
    mSkinOwned[mSelectHero].fill(false);
    mSkinOwned[mSelectHero][mLeftSelectSkin] = true;
    saveData();
    loadData();
}

void SkinLayer::payWithGold() {
    const int price = mHeroState[mSelectHero] ? prices::kSkin : prices::kHero;
    mNeedGold = price;
    // The gold and what it bought are stored together.
    engine::StoreBatch batch;
    if (!tryPay(price, [this] { mMixReady = true; })) {
        return;
    }
    mBuyItem = mHeroState[mSelectHero] ? kBuySkin : kBuyHero;
    paySuccess();
}

void SkinLayer::paySuccess() {
    if (mBuyItem == kBuySkin) {
        giveSelectedSkin();
    } else {
        mHeroState[mSelectHero] = true;
        saveData();
        loadData();
        mLockIcon->setVisible(false);
    }
    hideBuyBox();
    successTip();
}
