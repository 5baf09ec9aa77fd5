// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Geometry.h"
#include "panels/BuyBoxPanel.h"
#include "panels/HeroRoster.h"

namespace engine {
class BMLabel;
class Sprite;
}  // namespace engine

// The hero panel: browse the six heroes, unlock a locked one for gold and raise each hero's
// three weapon levels with gold.
class HeroLayer : public panels::BuyBoxPanel {
  public:
    static constexpr int kRows = roster::kWeaponCount;
    using PerWeapon = std::array<std::string, roster::kWeaponCount>;
    using PerHeroWeapon = std::array<PerWeapon, roster::kHeroCount>;

    static std::shared_ptr<HeroLayer> create();

    ~HeroLayer() override;
    void onEnter() override;
    void update(float dt) override;
    bool init() override;
    const char* className() const override { return "HeroLayer"; }
    void dumpState(engine::StateWriter& out) const override;
    bool hasState() const override { return true; }

    // --- keys, forwarded by the host ---
    void clickUp() override;
    void clickDown() override;
    void clickLeft() override;
    void clickRight() override;
    void clickEnter() override;
    void reload() override;

    // --- roster data and weapon upgrades ---
    void loadData();
    void saveData();
    void showWeapondsData();
    void showWeapondsType();
    bool maxLevel() const;
    void clickUpLevel();

    // --- screen ---
    void showHeroIcon();
    void caseAndIconAction();
    void setArrowScale(float dt);

    // --- buy box and tips ---
    void showBuyBox(int kind);
    void paySuccess();
    void showUnlockTip();
    void showMaxLevelTip();
    void unLockActionFinish();
    void maxLevelActionFinish();
    void callBackSuccessFinish();

    // --- roster data ---
    std::array<bool, roster::kHeroCount> mHeroState{};
    std::array<std::array<int, roster::kWeaponCount>, roster::kHeroCount> mWeaponLevel{};
    std::array<std::string, roster::kHeroCount> mHeroNameImage;
    PerHeroWeapon mWeaponNameImage;
    PerHeroWeapon mWeaponImage;
    PerHeroWeapon mWeaponTextImage;
    PerHeroWeapon mGradeImage;
    int mSelectHero = 0;
    int mSelectRow = 1;  // 1..3; row r shows weapon r - 1
    int mNeedGold = 0;

    // --- panel state ---
    int mCaseBlink = 0;
    int mCaseBlinkCount = 0;
    std::array<float, kRows> mRowY{350, 260, 170};

    // --- the panel's fixed nodes ---
    std::shared_ptr<engine::Sprite> mFrame;
    std::shared_ptr<engine::Sprite> mLeftArrow;
    std::shared_ptr<engine::Sprite> mRightArrow;
    std::shared_ptr<engine::Sprite> mHeroName;
    std::array<std::shared_ptr<engine::Sprite>, kRows> mWeaponPicture;
    std::array<std::shared_ptr<engine::BMLabel>, kRows> mLevelLabel;
    std::array<std::shared_ptr<engine::BMLabel>, kRows> mPercentLabel;
    std::array<std::shared_ptr<engine::BMLabel>, kRows> mPriceLabel;
    std::array<std::shared_ptr<engine::Sprite>, kRows> mWeaponName;
    std::array<std::shared_ptr<engine::Sprite>, kRows> mGrade;
    std::array<std::shared_ptr<engine::Sprite>, kRows> mWeaponText;
    std::array<std::shared_ptr<engine::Sprite>, kRows> mUpLevelIcon;
    std::shared_ptr<engine::Sprite> mRowFrame;
    std::shared_ptr<engine::Sprite> mHeadIcon;
    std::shared_ptr<engine::Sprite> mHeadFrame;
    std::shared_ptr<engine::Sprite> mLock;

  private:
    void buildTables();
    void createNodes();
    void moveRow(int step);
    void changeHero(int step, engine::Sprite& arrow);
    void riseTip(const char* file, const char* name, std::function<void()> finish);
};
