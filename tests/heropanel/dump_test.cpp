// SPDX-License-Identifier: MIT
#include "engine/dump/TreeDump.h"
#include "heropanel/HeroPanelFixture.h"

namespace {

using heropanel_test::HeroPanelTest;

TEST_F(HeroPanelTest, TheDumpShowsThePanelsMembersByName) {
    save::setHeroOwned(2, true);
    save::setHeroWeaponLevel(2, 1, 6);
    HeroLayer& p = open();
    p.clickLeft();
    p.clickDown();
    p.clickEnter();  // hero 5 is locked: the box
    const nlohmann::json tree = engine::dumpTree(p);
    EXPECT_EQ(tree["class"], "HeroLayer");
    const nlohmann::json& state = tree["state"];
    EXPECT_EQ(state["mSelectHero"], 5);
    EXPECT_EQ(state["mSelectRow"], 2);
    EXPECT_EQ(state["mBuyBoxShown"], true);
    EXPECT_EQ(state["mBuyCursor"], 0);
    EXPECT_EQ(state["mHostKind"], 0);
    EXPECT_EQ(state["mNeedGold"], 0);
    EXPECT_EQ(state["mHeroState"], nlohmann::json({false, false, true, false, false, false}));
    EXPECT_EQ(state["mWeaponLevel"][2], nlohmann::json({0, 6, 0}));
    EXPECT_EQ(state["mRowY"], nlohmann::json({350, 260, 170}));
    EXPECT_TRUE(state.contains("mCaseBlink"));
    EXPECT_TRUE(state.contains("mCaseBlinkCount"));
    int boxes = 0;
    for (const auto& child : tree["children"]) {
        boxes += child.value("name", "") == "BuyBox";
    }
    EXPECT_EQ(boxes, 1);
}

}  // namespace
