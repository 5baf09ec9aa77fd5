// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleMode.h"
#include "battle/HeroTables.h"
#include "battle/MissionTable.h"
#include "battle/ShopItems.h"
#include "common/HeroModels.h"
#include "common/KeyRouting.h"
#include "common/LoadingHost.h"
#include "common/Wallet.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"
#include "panels/Panel.h"
#include "panels/PanelSlots.h"

namespace engine {
class BMLabel;
class EditorNode;
class ProgressBar;
class Sprite;
class Timeline;
}  // namespace engine

class GameLoadLayer;
namespace battle_test {
struct BattleRig;
}

// The battle's plain members: type, name and value at set-up, listed once for the
// members, their set-up and the dump.
#define TAVENOR_BATTLE_STATE(X)                    \
    X(int, mMission, 0)                            \
    X(float, mDurability, 0)                       \
    X(bool, mLoading, true)                        \
    X(int, mTimeLeft, 0)                           \
    X(int, mKillTarget, 0)                         \
    X(int, mMonsterCount, 0)                       \
    X(int, mKillCount, 0)                          \
    X(bool, mBossPresent, false)                   \
    X(bool, mBossIdle, false)                      \
    X(float, mBossHpMax, 0)                        \
    X(float, mBossHp, 100)                         \
    X(bool, mCannonReady, true)                    \
    X(bool, mAutoAttacking, false)                 \
    X(bool, mAutoAttackBought, false)              \
    X(int, mAutoShotsLeft, battle::kAutoFireShots) \
    X(float, mShotCount, 0)                        \
    X(bool, mBgMovingRight, false)                 \
    X(int, mArrowBig, 0)                           \
    X(int, mArrowCounter, 0)                       \
    X(int, mExitBlink, 0)                          \
    X(int, mExitBlinkCounter, 0)                   \
    X(int, mPassBlink, 0)                          \
    X(int, mPassBlinkCounter, 0)                   \
    X(int, mBuyType, 0)                            \
    X(int, mBuyHero, 0)                            \
    X(int, mBuyCursor, 0)                          \
    X(int, mNeedGold, 0)                           \
    X(bool, mRepairing, false)                     \
    X(int, mExitCursor, 1)                         \
    X(int, mPassCursor, 0)

// Where a cannon shell or a hero bullet landed. Only x counts: hits have no height.
struct Hit {
    float x;
    float damage;    // only the boss uses it
    float critical;  // 1.0 or 0.0
};

// The battle: heroes, monsters, the cannon and the boss, one mission after another until
// the clock runs out. It owns every piece of battle state; screens after it learn what
// happened through the store only.
class GameScene : public engine::Scene, public LoadingHost, public panels::PanelHost {
  public:
    static std::shared_ptr<GameScene> createScene();
    static std::shared_ptr<GameScene> create();

    bool init() override;
    const char* className() const override { return "GameScene"; }
    void onExit() override;
    // Gold (with the coins in flight), mission and durability, in one write.
    void saveProgress() override;
    void update(float dt) override;
    void dumpState(engine::StateWriter& out) const override;
    bool hasState() const override { return true; }

    // --- set-up and loading ---
    void loadData();
    void loadFinish() override;

    // --- screen ---
    void createSprite();
    void addSprite();
    void changeGameBg();
    void moveGameBg();
    void arrawAction();

    // --- timers ---
    void countDownTime();

    // --- monsters ---
    void productMonster();
    void monsterMoveUp(engine::Node* monster);
    void monsterMoveDown(engine::Node* monster);

    // --- hero volleys ---
    void heroFire();
    void heroFireFinish_1();
    void heroFireFinish_2();
    void heroFireFinish_3();
    void heroFireFinish_4();
    void heroFireFinish_5();
    void heroFireFinish_6();
    void skill(int n, engine::Node* heroNode);
    void skillStart(int n, engine::Node* bullet);
    void skillFinish();

    // --- hits and monster deaths ---
    void check();
    void monsterAttackedStart(engine::Node* monster);
    void monsterDecreaseHpStart(engine::Node* monster);
    void monsterDecreaseHpFinish(engine::Node* label, engine::Node* monster, engine::Node* icon);
    void goldFinish(engine::Node* coin, int amount);

    // --- cannon ---
    void fire();
    void fireFinish();

    // --- boss ---
    void productBoss();
    void bossMoveUp(engine::Node* boss);
    void bossMoveDown(engine::Node* boss);
    void bossAttacked(engine::Node* boss, float damage, float critical);
    void bossDecreaseHpStart(float damage, float critical);
    void bossDecreaseHpFinish(engine::Node* label, engine::Node* icon);
    void bossGoldFinish(engine::Node* coin);

    // --- drops ---
    void productSkin();
    void productSkinFinish(engine::Node* image);
    void productFrame();

    // --- keys: the release routine and its handlers ---
    void onKeyReleased(int code);
    void clickUp();
    void clickDown();
    void clickLeft();
    void clickRight();
    void clickEnter();
    void clickBack();
    void clickNumber_1();

    // --- exit box ---
    // Names the exit box's pictures, so that they are ready when Back first opens it.
    void nameExitBox() const;
    void showExitBox();
    void hideExitBox();
    void exitBoxAction();
    void moveExitCursor();

    // --- mission-failed box ---
    void showPassFailedBox();
    void passCasePosition();
    void passFailedBoxAction();

    // --- shop ---
    void showBuyBox(int type, int hero);
    void buyBoxCasePosition();
    void hideBuyBox();
    void paySuccess();
    void callBackFinish();
    void heroJoinTipStart();
    void heroJoinTipFinish();

    // --- upgrade panels ---
    void showLayerFinish(panels::PanelId id);
    void hideLayerFinish(panels::PanelId id);
    Wallet& wallet() override { return mWallet; }
    // The gold on the counter (mGold).
    int gold() const { return mWallet.gold(); }

    // --- repair ---
    void repair();
    void repairSuccess();
    // Ends the rise of one repair message: that message goes, whatever else is rising.
    void repairFinish(engine::Node* tip);
    void showRepairTip();

    // --- what the dump has no word for ---
    // The monsters on stage, in the order a hit looks through them.
    const std::vector<engine::NodePtr>& monsters() const { return mMonsters; }
    // The counters, bars and icons held for the whole battle, for the layout and for what
    // they show; they have no names to be found by.
    struct Hud {
        const engine::Sprite* overlay;
        const engine::Sprite* bg;
        const engine::Sprite* frame;
        const engine::BMLabel* goldLabel;
        const engine::EditorNode* cannon;
        const engine::Timeline* cannonTimeline;
        const engine::Sprite* countdownIcon;
        const engine::BMLabel* countdownLabel;
        const engine::Sprite* autoAttackIcon;
        const engine::Sprite* repairIcon;
        const engine::BMLabel* missionLabel;
        const engine::Sprite* bossBarBg;
        const engine::ProgressBar* bossBar;
        const engine::Sprite* durabilityBarBg;
        const engine::ProgressBar* durabilityBar;
        const engine::Sprite* damageIcon;
        const engine::BMLabel* durabilityLabel;
    };
    Hud hud() const;

  private:
    // Tests and the battle bench set up states that take minutes of play through this door.
    friend struct battle_test::BattleRig;

    // --- state (names as the rules give them) ---
    engine::Size mVisibleSize;
    engine::Vec2 mOrigin;
    // Each is declared with its set-up value (see TAVENOR_BATTLE_STATE above the class).
#define TAVENOR_DECLARE_MEMBER(type, name, start) type name = start;
    TAVENOR_BATTLE_STATE(TAVENOR_DECLARE_MEMBER)
#undef TAVENOR_DECLARE_MEMBER
    // The gold (mGold) and the coins still flying to the counter (mGoldInFlight).
    Wallet mWallet;
    // The locked heroes the exit box drew from:
    std::vector<int> mExitHeroList;
    std::array<bool, battle::kHeroCount> mHeroState{};
    std::array<std::array<bool, 4>, battle::kHeroCount> mSkinOwned{};
    const heroes::HeroModelTable& mHeroModels = heroes::kHeroModels;
    std::vector<engine::NodePtr> mMonsters;
    std::vector<engine::NodePtr> mBosses;
    std::vector<Hit> mHits;
    // Bullets that have landed and wait for skillFinish; bullets in flight are not here.
    std::vector<std::weak_ptr<engine::Node>> mLandedBullets;

    // --- screen nodes held for the whole battle ---
    std::shared_ptr<engine::Sprite> mOverlay;
    std::shared_ptr<engine::Sprite> mBg;
    std::shared_ptr<engine::Sprite> mFrame;
    std::shared_ptr<engine::BMLabel> mGoldLabel;
    std::shared_ptr<engine::EditorNode> mCannon;
    engine::Timeline* mCannonTimeline = nullptr;  // owned by the cannon's actions
    std::shared_ptr<engine::Sprite> mCountdownIcon;
    std::shared_ptr<engine::BMLabel> mCountdownLabel;
    std::shared_ptr<engine::Sprite> mAutoAttackIcon;
    std::shared_ptr<engine::Sprite> mRepairIcon;
    std::shared_ptr<engine::BMLabel> mMissionLabel;
    std::shared_ptr<engine::Sprite> mBossBarBg;
    std::shared_ptr<engine::ProgressBar> mBossBar;
    std::shared_ptr<engine::Sprite> mDurabilityBarBg;
    std::shared_ptr<engine::ProgressBar> mDurabilityBar;
    std::shared_ptr<engine::Sprite> mDamageIcon;
    std::shared_ptr<engine::BMLabel> mDurabilityLabel;
    std::shared_ptr<GameLoadLayer> mLoadLayer;
    // Which box or panel has the battle; the dump spells it as the flags of old.
    battle::Mode mMode = battle::Mode::running();
    // The panel of mMode, made by its opening and dropped once it has slid out.
    panels::PanelSlots mPanels;

    void openPanel(panels::PanelId id);
    void closePanel(panels::PanelId id);
    void forwardToPanel(keys::Handler handler);
    // Moves the selection of whichever box is open, for Left and Right alike.
    void moveBoxSelection();
    // Leaves for the hub, or starts this mission again in a new battle.
    void leaveForHub();
    void restartBattle();
    // Pays for a shop item or shows the not-enough-gold tip; true when paid.
    bool spendGold(int price);
    void setTimeLeft(int seconds);
    // Starts a repair message's 1 s rise; its end removes that message.
    void riseRepairTip(engine::NodePtr tip);
    void heroFireFinish(int n);
    // mKillTarget, mMonsterCount and mTimeLeft of mMission.
    void applyMission(battle::MissionStart start);
    engine::NodePtr createHeroNode(int hero, int model) const;
};
