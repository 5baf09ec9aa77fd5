// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>

#include "engine/math/Geometry.h"
#include "panels/MainWeaponTables.h"
#include "panels/Panel.h"

namespace engine {
class BMLabel;
class Sprite;
}  // namespace engine

// The main-weapon panel: the cannon with its five parts, each part's level and spare pieces,
// the one-key upgrade and a blinking cursor among the six cases. It never touches gold.
class MainWeaponLayer : public panels::Panel {
  public:
    static std::shared_ptr<MainWeaponLayer> create();
    ~MainWeaponLayer() override = default;
    void update(float dt) override;
    bool init() override;
    const char* className() const override { return "MainWeaponLayer"; }
    void dumpState(engine::StateWriter& out) const override;
    bool hasState() const override { return true; }

    // Keys, forwarded by the host.
    void clickUp() override;
    void clickDown() override;
    void clickLeft() override;
    void clickRight() override;
    void clickEnter() override;
    void reload() override;

    // Selection and blink.
    void casePosition();
    void caseAndIconAction();

    // Part data and upgrades.
    void loadData();
    void saveData();
    void updateLayer();
    bool maxLevel() const;
    bool enoughFrame_1() const;
    bool enoughFrame_2() const;
    void clickUpLevel();
    void clickOnceUpLevel();
    void lackframetip();
    void lackFrameTipFinish();
    void maxLevelTip(const weapon::MaxLevelTip& tip);
    void maxLevelActionFinish();
    void upLevelSuccessActionStart(int part);
    void upLevelSuccessActionFinish(float dt);

    engine::Size mVisibleSize;
    int mCaseIndex = 0;
    int mCaseBlink = 0;
    int mCaseBlinkCount = 0;
    bool mUpLevelPlaying = false;
    std::array<int, weapon::kCaseCount> mCaseX{};
    std::array<int, weapon::kCaseCount> mCaseY{};
    std::array<int, weapon::kPartCount> mPartsAmount{};
    std::array<int, weapon::kPartCount> mPartsLevel{};

    // The panel's own nodes; they live as long as the panel.
    engine::Sprite* mMachine = nullptr;
    std::array<engine::Sprite*, weapon::kPartCount> mPartIcons{};
    std::array<engine::BMLabel*, weapon::kPartCount> mLevelLabels{};
    std::array<engine::Sprite*, weapon::kPartCount> mReadyMarkers{};  // tags 0..4
    std::array<engine::BMLabel*, weapon::kPartCount> mAmountLabels{};
    std::array<engine::BMLabel*, weapon::kPartCount> mSmallLevelLabels{};
    engine::Sprite* mUpLevelIcon = nullptr;
    engine::Sprite* mOnceUpLevelIcon = nullptr;
    engine::Sprite* mCase = nullptr;

  private:
    void selectCase(int caseIndex);
    void buildNodes();
};
