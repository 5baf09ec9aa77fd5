// SPDX-License-Identifier: MIT
#include "heropanel/HeroPanelFixture.h"

namespace {

// The panel opened over a battle, placed the way the battle places it.
class BattleHostTest : public battle_test::BattleTest, public ::testing::WithParamInterface<int> {
  protected:
    HeroLayer& openOverBattle(int hostKind) {
        GameScene& b = start();
        frames(1);
        panel = HeroLayer::create();
        panel->setHost(hostKind == 1 ? &b : nullptr);
        b.addChild(panel, 100, "HeroLayer");
        return *panel;
    }
    void TearDown() override {
        panel.reset();
        BattleTest::TearDown();
    }
    std::shared_ptr<HeroLayer> panel;
};

TEST_P(BattleHostTest, AnUpgradeLowersTheBattlesGoldOnlyWhenItHosts) {
    const int hostKind = GetParam();
    save::setHeroOwned(1, true);
    save::setHeroWeaponLevel(1, 0, 4);
    save::setGold(400);
    HeroLayer& p = openOverBattle(hostKind);
    p.clickRight();
    p.clickEnter();
    EXPECT_EQ(save::heroWeaponLevel(1, 0), 5);
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 250);
    EXPECT_EQ(battle->gold(), hostKind == 1 ? 250 : 400);
}

TEST_P(BattleHostTest, RefusedUpgradesAndUnlocksLeaveTheBattlesGold) {
    const int hostKind = GetParam();
    save::setHeroOwned(0, true);
    save::setHeroWeaponLevel(0, 0, 30);
    save::setGold(2000);
    HeroLayer& p = openOverBattle(hostKind);
    p.clickEnter();  // top level
    p.clickRight();
    p.clickEnter();  // hero 1 is locked: the box
    p.clickEnter();  // 2500 needed
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 2000);
    EXPECT_EQ(battle->gold(), 2000);
    EXPECT_TRUE(p.mBuyBoxShown);
    EXPECT_NE(p.getChildByName("LackGoldLabel"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(HostKinds, BattleHostTest, ::testing::Values(0, 1));

}  // namespace
