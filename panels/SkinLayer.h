// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/HeroModels.h"
#include "engine/math/Geometry.h"
#include "panels/BuyBoxPanel.h"
#include "panels/SkinRecipes.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

// The skin panel: pick a hero (Up, Down) and one of its four skins (Left, Right), see the
// two pieces the skin's recipe needs and the hero in that skin, and mix it with Enter. A
// missing piece offers the skin for gold; a locked hero is offered for gold.
class SkinLayer : public panels::BuyBoxPanel {
  public:
    static std::shared_ptr<SkinLayer> create();
    ~SkinLayer() override = default;
    void onEnter() override;
    void update(float dt) override;
    bool init() override;
    const char* className() const override { return "SkinLayer"; }
    void dumpState(engine::StateWriter& out) const override;
    bool hasState() const override { return true; }

    // Keys, forwarded by the host.
    void clickUp() override;
    void clickDown() override;
    void clickLeft() override;
    void clickRight() override;
    void clickEnter() override;
    void reload() override;

    // Data: loading, saving, mixing and paying.
    void loadData();
    void saveData();
    void loadLeftSkinAmount();
    void loadRightSkinAmount();
    bool judgeSkinAmount();
    bool judgeSkinAmount_0();
    bool judgeSkinAmount_1();
    bool judgeSkinAmount_2();
    bool judgeSkinAmount_3();
    bool judgeSkinAmount_4();
    bool judgeSkinAmount_5();
    void paySuccess();

    // Nodes: refresh, blink, arrows, box and tips.
    void updateLayer();
    void caseAndIconAction();
    void setArrowScale(float scale);
    void showBuyBox(int item);
    void lackFrame();
    void mixTogetherFailed_1();
    void mixTogetherFailed_2();
    void mixTogetherSuccess();
    void unLockActionFinish();

    // Skin data.
    std::array<bool, skins::kHeroCount> mHeroState{};
    std::array<std::array<bool, skins::kSkinsPerHero>, skins::kHeroCount> mSkinOwned{};
    // Skin 0 granted by this load and not yet stored; the flag is stored with it.
    std::array<bool, skins::kHeroCount> mFirstSkinPending{};
    std::array<int, skins::kRecipeCount> mLeftPieceAmount{};
    std::array<int, skins::kRecipeCount> mRightPieceAmount{};
    std::array<std::string, skins::kRecipeCount> mLeftPieceImage, mLeftPieceName, mLeftPieceTip;
    std::array<std::string, skins::kRecipeCount> mRightPieceImage, mRightPieceName, mRightPieceTip;
    const char* const (&mHeroNameImage)[skins::kHeroCount] = skins::kHeroNameImages;
    const heroes::HeroModelTable& mHeroModels = heroes::kHeroModels;
    int mSelectHero = 0;
    int mLeftSelectSkin = 0;
    int mRightSelectSkin = 0;
    int mNeedGold = 0;
    int mBuyItem = 0;

    // Panel state.
    bool mMixReady = true;
    int mCaseBlink = 0;
    int mCaseBlinkCount = 0;

    // The panel's fixed nodes.
    engine::Sprite* mLeftFrame = nullptr;
    engine::Sprite* mMiddleFrame = nullptr;
    engine::Sprite* mRightFrame = nullptr;
    engine::Sprite* mMixIcon = nullptr;
    engine::Sprite* mMixCase = nullptr;
    engine::Sprite* mUpArrow = nullptr;
    engine::Sprite* mDownArrow = nullptr;
    engine::Sprite* mLeftArrow = nullptr;
    engine::Sprite* mRightArrow = nullptr;
    engine::Sprite* mLockIcon = nullptr;
    engine::Sprite* mHeroName = nullptr;
    engine::Sprite* mLeftPiece = nullptr;
    engine::Sprite* mRightPiece = nullptr;
    engine::Sprite* mLeftPieceNameSprite = nullptr;
    engine::Sprite* mRightPieceNameSprite = nullptr;
    engine::Sprite* mLeftPieceTipSprite = nullptr;
    engine::Sprite* mRightPieceTipSprite = nullptr;
    engine::Sprite* mLeftHaveMark = nullptr;
    engine::Sprite* mRightHaveMark = nullptr;

  private:
    void buildPictureTables();
    void createNodes();
    void refreshPreview();
    // Consumes one piece of each kind of the selected skin's recipe for `hero`.
    bool consumePieces(int hero);
    // Gives the selected skin to the selected hero, dropping its other skins, and stores it.
    void giveSelectedSkin();
    void payWithGold();
    void pressArrow(engine::Sprite* arrow);
    void unLockTip();
    void alreadyHeldTip();
    void successTip();
    // Adds a tip and runs its motion, then the handler that ends it.
    void startTip(engine::NodePtr tip, const char* name, int z,
                  std::unique_ptr<engine::Action> motion, void (SkinLayer::*finish)());
};
