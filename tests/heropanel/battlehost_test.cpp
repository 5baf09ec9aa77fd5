// SPDX-License-Identifier: MIT
// The hero panel as a player meets it in a battle: opened with Left, driven by the battle's
// keys, and read back from the battle's dump and the store.
#include <string>

#include "battle/KeyFixture.h"
#include "common/SaveKeys.h"
#include "engine/dump/TreeDump.h"

namespace battle_test {
namespace {

// The node called `name` anywhere under a dumped tree, or null.
const nlohmann::json* findNamed(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name) {
        return &node;
    }
    if (node.contains("children")) {
        for (const auto& child : node["children"]) {
            if (const nlohmann::json* found = findNamed(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

class HeroPanelInBattle : public BattleKeysTest {
  protected:
    void openHeroPanel() {
        startPastCover();
        tap(key::kDpadLeft);
        runUntil(now() + 1.1);  // the slide in
        tree = engine::dumpScene();
        ASSERT_EQ(tree["state"]["mHeroPanelOpen"], true);
    }
    // The battle's gold as its counter shows it, after one more frame.
    int battleGold() {
        frames(1);
        tree = engine::dumpScene();
        return tree["state"]["mGold"];
    }
    nlohmann::json tree;  // the last dump: the battle's state and its tree
};

TEST_F(HeroPanelInBattle, AnUpgradeLowersTheBattlesGoldAndClosingKeepsIt) {
    save::setGold(400);
    save::setHeroOwned(1, true);
    save::setHeroWeaponLevel(1, 0, 4);
    openHeroPanel();
    tap(key::kDpadRight);  // hero 1
    tap(key::kEnter);      // its first weapon, 150 gold
    EXPECT_EQ(save::heroWeaponLevel(1, 0), 5);
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 250);
    EXPECT_EQ(battleGold(), 250);
    tap(key::kBack);
    runUntil(now() + 1.1);  // the slide out
    EXPECT_EQ(battleGold(), 250);
    EXPECT_EQ(tree["state"]["mHeroPanelOpen"], false);
}

TEST_F(HeroPanelInBattle, RefusedUpgradesAndUnlocksLeaveTheBattlesGold) {
    save::setGold(2000);
    save::setHeroOwned(0, true);
    save::setHeroWeaponLevel(0, 0, 30);
    openHeroPanel();
    tap(key::kEnter);  // the top level already
    EXPECT_EQ(battleGold(), 2000);
    tap(key::kDpadRight);
    tap(key::kEnter);  // hero 1 is locked: the unlock box
    tap(key::kEnter);  // 2500 needed
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 2000);
    EXPECT_FALSE(save::heroOwned(1));
    EXPECT_EQ(battleGold(), 2000);
    EXPECT_NE(findNamed(tree["tree"], "BuyBox"), nullptr);
    EXPECT_NE(findNamed(tree["tree"], "LackGoldLabel"), nullptr);
}

}  // namespace
}  // namespace battle_test
