// SPDX-License-Identifier: MIT
#include "battle/KeyFixture.h"

namespace battle_test {
namespace {

TEST_F(BattleKeysTest, KeysDuringTheCoverDoNothingNotEvenLater) {
    GameScene& b = start();
    runUntil(1.0);
    tap(key::kBack);
    runUntil(5.4);
    tap(key::kEnter);
    EXPECT_TRUE(flagOf(b, "mLoading"));
    runUntil(6.0);
    EXPECT_FALSE(stateOf(b)["mExitBoxShown"]);
    EXPECT_TRUE(flagOf(b, "mCannonReady"));
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 100);
    tap(key::kBack);  // after the cover a key acts
    EXPECT_TRUE(stateOf(b)["mExitBoxShown"]);
}

TEST_F(BattleKeysTest, KeysWaitNotWhileAPanelSlides) {
    GameScene& b = startPastCover();
    tap(key::kDpadUp);
    tap(key::kEnter);
    frames(60);
    ASSERT_TRUE(stateOf(b)["mWeaponPanelOpen"]);
    tap(key::kBack);
    tap(key::kEnter);
    frames(60);
    ASSERT_TRUE(stateOf(b)["mRunning"]);
    frames(1);
    EXPECT_FALSE(stateOf(b)["mExitBoxShown"]);  // dropped, not queued
    EXPECT_TRUE(flagOf(b, "mCannonReady"));
    tap(key::kEnter);
    EXPECT_FALSE(flagOf(b, "mCannonReady"));
}

TEST_F(BattleKeysTest, HeldEnterFiresOnceAtRelease) {
    GameScene& b = startPastCover();
    engine::director().queueKey(key::kEnter, true);
    frames(60);
    EXPECT_TRUE(flagOf(b, "mCannonReady"));
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 100);
    engine::director().queueKey(key::kEnter, false);
    frames(1);
    EXPECT_FALSE(flagOf(b, "mCannonReady"));
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 99.6f);
    frames(60);
    EXPECT_FLOAT_EQ(valueOf<float>(b, "mDurability"), 99.6f);
}

TEST_F(BattleKeysTest, MenuPlayAndKeyboardReturnDoNothing) {
    GameScene& b = startPastCover();
    for (int code : {key::kMenu, key::kPlay, key::kReturn}) {
        tap(code);
    }
    EXPECT_TRUE(stateOf(b)["mRunning"]);
    EXPECT_TRUE(flagOf(b, "mCannonReady"));
    EXPECT_FALSE(stateOf(b)["mExitBoxShown"]);
}

// Each pair must leave the battle in the same state: the keyboard key and its remote twin.
struct TwinCase {
    const char* name;
    int keyboard;
    int remote;
};

class KeyboardTwins : public BattleKeysTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(KeyboardTwins, ActLikeTheRemote) {
    auto outcome = [&](int code) {
        engine::Director::reset();
        engine::director().setAnimationInterval(app::kFrameInterval);
        engine::installSettings(engine::makeMemoryStore());
        engine::seedRandom(7);
        GameScene& b = startPastCover();
        tap(key::kBack);  // exit box open: Left and Right move its frame, Back closes it
        tap(code);
        frames(1);
        std::string s = stateOf(b).dump();
        battle.reset();
        return s;
    };
    EXPECT_EQ(outcome(GetParam().keyboard), outcome(GetParam().remote));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTwins,
                         ::testing::Values(TwinCase{"left", key::kLeftArrow, key::kDpadLeft},
                                           TwinCase{"right", key::kRightArrow, key::kDpadRight},
                                           TwinCase{"up", key::kUpArrow, key::kDpadUp},
                                           TwinCase{"down", key::kDownArrow, key::kDpadDown},
                                           TwinCase{"centre", key::kDpadCenter, key::kEnter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleKeysTest, EscapeIsBackAndOpensTheExitBox) {
    GameScene& b = startPastCover();
    tap(key::kBack);
    EXPECT_TRUE(stateOf(b)["mExitBoxShown"]);
}

// Who owns each key: an open panel, then the exit box, the buy box, the mission-failed box,
// and only then the battle.
enum class Owner { Panel, ExitBox, BuyBox, FailedBox, Battle };

struct OwnerCase {
    const char* name;
    Owner owner;
    int code;
    // What the key did, read from the battle afterwards.
    const char* effect;
};

std::string effectOf(const GameScene& b) {
    std::string e;
    if (valueOf<int>(b, "mExitCursor") != 1)
        e += "exitCursor ";
    if (valueOf<int>(b, "mBuyCursor") != 0)
        e += "buyCursor ";
    if (valueOf<int>(b, "mPassCursor") != 0)
        e += "passCursor ";
    if (!flagOf(b, "mCannonReady"))
        e += "fired ";
    if (flagOf(b, "mRepairing") || b.getChildByName("RepairTip"))
        e += "repaired ";
    if (flagOf(b, "mAutoAttackBought"))
        e += "bought ";
    if (stateOf(b)["mExitBoxShown"] && b.getChildByName("ExitBox"))
        e += "exitBox ";
    if (b.getChildByName("LackGoldLabel"))
        e += "lackGold ";
    for (const char* panel : {"MainWeaponLayer", "HeroLayer", "SkinLayer"}) {
        if (b.getChildByName(panel))
            e += std::string(panel) + " ";
    }
    return e.empty() ? "nothing" : e.substr(0, e.size() - 1);
}

class OwnerOrder : public BattleKeysTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(OwnerOrder, FirstOwnerTakesTheKey) {
    save::setGold(5000);
    save::setDurability(90);
    GameScene& b = startPastCover();
    switch (GetParam().owner) {
        case Owner::Panel:
            tap(key::kDpadLeft);
            frames(60);
            break;
        case Owner::ExitBox:
            b.showExitBox();
            break;
        case Owner::BuyBox:
            BattleRig::openBuyBox(b, 1);
            break;
        case Owner::FailedBox:
            b.showPassFailedBox();
            break;
        case Owner::Battle:
            break;
    }
    std::string before = effectOf(b);
    tap(GetParam().code);
    std::string after = effectOf(b);
    EXPECT_EQ(after == before ? "nothing" : after, GetParam().effect) << before;
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, OwnerOrder,
    ::testing::Values(
        // With a panel open the battle does nothing itself (the panels forward their keys).
        OwnerCase{"panelUp", Owner::Panel, key::kDpadUp, "nothing"},
        OwnerCase{"panelDown", Owner::Panel, key::kDpadDown, "nothing"},
        OwnerCase{"panelLeft", Owner::Panel, key::kDpadLeft, "nothing"},
        OwnerCase{"panelEnter", Owner::Panel, key::kEnter, "nothing"},
        OwnerCase{"panelDigit1", Owner::Panel, key::kDigit1, "nothing"},
        OwnerCase{"exitUp", Owner::ExitBox, key::kDpadUp, "nothing"},
        OwnerCase{"exitDown", Owner::ExitBox, key::kDpadDown, "nothing"},
        OwnerCase{"exitLeft", Owner::ExitBox, key::kDpadLeft, "exitCursor exitBox"},
        OwnerCase{"exitRight", Owner::ExitBox, key::kDpadRight, "exitCursor exitBox"},
        OwnerCase{"exitBack", Owner::ExitBox, key::kBack, "nothing"},
        OwnerCase{"exitDigit1", Owner::ExitBox, key::kDigit1, "nothing"},
        OwnerCase{"buyUp", Owner::BuyBox, key::kDpadUp, "nothing"},
        OwnerCase{"buyDown", Owner::BuyBox, key::kDpadDown, "nothing"},
        OwnerCase{"buyLeft", Owner::BuyBox, key::kDpadLeft, "buyCursor"},
        OwnerCase{"buyEnter", Owner::BuyBox, key::kEnter, "fired bought"},
        OwnerCase{"buyDigit1", Owner::BuyBox, key::kDigit1, "nothing"},
        OwnerCase{"failedUp", Owner::FailedBox, key::kDpadUp, "nothing"},
        OwnerCase{"failedDown", Owner::FailedBox, key::kDpadDown, "nothing"},
        OwnerCase{"failedRight", Owner::FailedBox, key::kDpadRight, "passCursor"},
        OwnerCase{"failedDigit1", Owner::FailedBox, key::kDigit1, "nothing"},
        // Automatic fire starts in the update of the frame it was bought in.
        OwnerCase{"battleUp", Owner::Battle, key::kDpadUp, "MainWeaponLayer"},
        OwnerCase{"battleLeft", Owner::Battle, key::kDpadLeft, "HeroLayer"},
        OwnerCase{"battleRight", Owner::Battle, key::kDpadRight, "SkinLayer"},
        OwnerCase{"battleDown", Owner::Battle, key::kDpadDown, "repaired"},
        OwnerCase{"battleEnter", Owner::Battle, key::kEnter, "fired"},
        OwnerCase{"battleBack", Owner::Battle, key::kBack, "exitBox"},
        OwnerCase{"battleDigit1", Owner::Battle, key::kDigit1, "fired bought"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battle_test
