// SPDX-License-Identifier: MIT
// Gold that the player earned or paid for is never lost: coins that land behind a panel,
// coins still flying when the battle ends, and purchases and repairs cut short by a kill.
#include <climits>

#include "battle/KeyFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "panels/HeroLayer.h"
#include "support/KillPoints.h"

namespace battle_test {
namespace {

using testing_support::KillPoints;

class BattleGold : public BattleKeysTest {
  protected:
    // Kills one monster: its coin starts its 1 s flight to the counter in this frame.
    void killAMonster() {
        const int flying = valueOf<int>(*battle, "mGoldInFlight");
        placeAllMonsters(380);
        placeMonster(0, 640);
        hit(640);
        frames(1);
        ASSERT_EQ(valueOf<int>(*battle, "mGoldInFlight"), flying + 10);
    }
    // Kills the boss of mission 1: its 50-gold coin flies for 2 s.
    void killTheBoss() {
        placeAllMonsters(380);
        bringBoss();
        hit(640, 6);
        frames(1);
        ASSERT_EQ(valueOf<int>(*battle, "mMission"), 2);
        ASSERT_EQ(valueOf<int>(*battle, "mGoldInFlight"), 50);
    }
};

TEST_F(BattleGold, ACoinThatLandsBehindAPanelSurvivesThePanelsEnter) {
    GameScene& b = startPastCover();
    killAMonster();
    tap(key::kDpadUp);  // the weapon panel: it stores 200, the coin still flies
    EXPECT_EQ(save::gold(0), 200);
    runUntil(now() + 1.1);
    ASSERT_TRUE(stateOf(b)["mWeaponPanelOpen"]);
    EXPECT_EQ(b.gold(), 210);
    EXPECT_EQ(save::gold(0), 210);
    tap(key::kEnter);  // buys nothing: no pieces
    EXPECT_EQ(b.gold(), 210);
    EXPECT_EQ(b.hud().goldLabel->getString(), "210");
}

TEST_F(BattleGold, TheBossCoinBehindTheHeroPanelPaysForAnUnlock) {
    save::setGold(2450);
    GameScene& b = startPastCover();
    killTheBoss();
    tap(key::kDpadLeft);
    runUntil(now() + 2.1);
    ASSERT_TRUE(stateOf(b)["mHeroPanelOpen"]);
    EXPECT_EQ(b.gold(), 2500);
    tap(key::kEnter);  // hero 0 is locked: the unlock box
    ASSERT_TRUE(b.getChild<HeroLayer>("HeroLayer")->mBuyBoxShown);
    tap(key::kEnter);  // buy for 2500
    EXPECT_EQ(b.getChildByName("LackGoldLabel"), nullptr);
    EXPECT_TRUE(save::heroOwned(0));
    EXPECT_EQ(save::gold(-1), 0);
    EXPECT_EQ(b.gold(), 0);
}

TEST_F(BattleGold, CoinsStillFlyingWhenTheBattleLeavesAreSaved) {
    startPastCover();
    killAMonster();
    engine::director().endNow();
    EXPECT_EQ(save::gold(0), 210);
}

TEST_F(BattleGold, TheBossCoinStillFlyingWhenTheBattleLeavesIsSaved) {
    startPastCover();
    killTheBoss();
    engine::director().endNow();
    EXPECT_EQ(save::gold(0), 250);
    EXPECT_EQ(save::mission(), 2);
}

TEST_F(BattleGold, TheBackgroundSavesWhatLeavingTheStageSaves) {
    GameScene& b = startPastCover();
    BattleRig::setDurability(b, 63.5f);
    killTheBoss();
    killAMonster();
    GameApplication app;
    app.applicationDidEnterBackground();
    EXPECT_EQ(save::gold(0), 200 + 50 + 10);
    EXPECT_EQ(save::mission(), 2);
    EXPECT_FLOAT_EQ(save::durability(), 63.5f);
    EXPECT_FALSE(engine::director().isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::director().isAnimating());
}

// The background saves the coin still in the air; when it lands behind the panel it is
// counted once, not once in the saved gold and again on landing.
TEST_F(BattleGold, ACoinLandingAfterABackgroundSaveBehindAPanelCountsOnce) {
    GameScene& b = startPastCover();
    killAMonster();
    tap(key::kDpadUp);
    GameApplication app;
    app.applicationDidEnterBackground();
    EXPECT_EQ(save::gold(0), 210);
    app.applicationWillEnterForeground();
    runUntil(now() + 1.1);
    ASSERT_TRUE(stateOf(b)["mWeaponPanelOpen"]);
    EXPECT_EQ(save::gold(0), 210);
    tap(key::kEnter);
    EXPECT_EQ(b.gold(), 210);
    EXPECT_EQ(save::gold(0), 210);
}

TEST_F(BattleGold, GoldStopsAtTheIntMaximum) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, INT_MAX - 5);
    killAMonster();
    runUntil(now() + 1.1);
    EXPECT_EQ(b.gold(), INT_MAX);
}

// A kill may come between any two writes: each state it could leave has either both the
// price and what it bought, or neither.
TEST_F(BattleGold, ARepairStoresItsPriceAndTheRepairedCannonTogether) {
    KillPoints& store = testing_support::installKillPoints();
    save::setGold(1000);
    save::setDurability(50);
    startPastCover();
    store.forget();
    tap(key::kDpadDown);
    ASSERT_FALSE(store.states().empty());
    for (const KillPoints::State& s : store.states()) {
        const bool paid = KillPoints::value(s, "GameGold") == 750;
        const bool repaired = KillPoints::value(s, "Durability") == 100;
        EXPECT_EQ(paid, repaired);
    }
    EXPECT_EQ(KillPoints::value(store.states().back(), "GameGold"), 750);
}

TEST_F(BattleGold, AHeroWhoJoinsIsStoredWithItsPrice) {
    KillPoints& store = testing_support::installKillPoints();
    save::setGold(2500);
    GameScene& b = startPastCover();
    BattleRig::openBuyBox(b, 2, 0);
    store.forget();
    tap(key::kEnter);
    ASSERT_FALSE(store.states().empty());
    for (const KillPoints::State& s : store.states()) {
        const bool paid = KillPoints::value(s, "GameGold", 2500) == 0;
        const bool owned = KillPoints::value(s, save::heroStateKey(0)) == 1;
        EXPECT_EQ(paid, owned);
    }
    EXPECT_EQ(KillPoints::value(store.states().back(), "GameGold", 2500), 0);
}

// After one or more repair-needed pictures, a repair still shows its own green label, and
// every message goes when its own rise ends.
TEST_F(BattleGold, ARepairAfterRepairNeededPicturesShowsItsOwnMessage) {
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 1000);
    BattleRig::setDurability(b, 0.4f);
    tap(key::kEnter);
    tap(key::kEnter);
    ASSERT_EQ(countChildren("RepairTip"), 2);
    tap(key::kDpadDown);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 100);
    ASSERT_EQ(countChildren("RepairTip"), 3);
    const engine::Label* done = nullptr;
    for (const auto& c : b.getChildren()) {
        if (c->getName() == "RepairTip") {
            if (auto* label = dynamic_cast<const engine::Label*>(c.get())) {
                done = label;
            }
        }
    }
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getString(), "修理成功");
    EXPECT_EQ(done->getTextColor().g, 255);
    frames(61);  // one second after the repair, every message has risen and gone
    EXPECT_EQ(countChildren("RepairTip"), 0);
    EXPECT_FALSE(flagOf(b, "mRepairing"));
}

}  // namespace
}  // namespace battle_test
