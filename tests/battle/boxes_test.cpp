// SPDX-License-Identifier: MIT
#include <set>

#include "battle/KeyFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Backends.h"

namespace battle_test {
namespace {

std::string picture(const GameScene& b, const char* name) {
    auto* s = b.getChild<engine::Sprite>(name);
    return s ? std::string(s->getImageName()) : "";
}

TEST_F(BattleKeysTest, ExitBoxOpensOnExitAndLeftMovesTheFrame) {
    GameScene& b = startPastCover();
    tap(key::kBack);
    ASSERT_TRUE(stateOf(b)["mExitBoxShown"]);
    EXPECT_FALSE(stateOf(b)["mRunning"]);
    EXPECT_EQ(valueOf<int>(b, "mExitCursor"), 1);
    for (const char* name : {"Translucent", "ExitBox", "ContinueBtn", "ExitBtn", "ExitCase"}) {
        ASSERT_NE(b.getChildByName(name), nullptr) << name;
        EXPECT_EQ(b.getChildByName(name)->getLocalZOrder(), 200) << name;
    }
    EXPECT_FLOAT_EQ(b.getChildByName("ExitCase")->getPositionX(), 640 + 115);
    EXPECT_FLOAT_EQ(b.getChildByName("ExitBox")->getPositionX(), 640 - 155);
    tap(key::kDpadLeft);
    EXPECT_EQ(valueOf<int>(b, "mExitCursor"), 0);
    EXPECT_FLOAT_EQ(b.getChildByName("ExitCase")->getPositionX(), 595);
    tap(key::kEnter);  // Continue
    EXPECT_FALSE(stateOf(b)["mExitBoxShown"]);
    EXPECT_TRUE(stateOf(b)["mRunning"]);
    EXPECT_EQ(b.getChildByName("ExitBox"), nullptr);
    EXPECT_EQ(b.getChildByName("Translucent"), nullptr);
    tap(key::kBack);
    EXPECT_EQ(valueOf<int>(b, "mExitCursor"), 1);  // always opens on Exit
    tap(key::kBack);
    EXPECT_FALSE(stateOf(b)["mExitBoxShown"]);
}

TEST_F(BattleKeysTest, ExitBoxPictureShowsALockedHero) {
    for (int h = 0; h < 6; ++h) {
        save::setHeroOwned(h, true);
    }
    GameScene& b = startPastCover();
    tap(key::kBack);
    EXPECT_EQ(picture(b, "ExitBox"), "exitbox_0_1.png");  // nobody locked: kept as it is
    tap(key::kBack);

    for (int h : {3, 4, 5}) {
        BattleRig::setHeroOwned(b, h, false);
    }
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        tap(key::kBack);
        seen.insert(picture(b, "ExitBox"));
        tap(key::kBack);
    }
    EXPECT_EQ(seen,
              (std::set<std::string>{"exitbox_3_1.png", "exitbox_4_1.png", "exitbox_5_1.png"}));
    // Heroes 4 and 5 unlocked since: only hero 3 is left to show, every time.
    BattleRig::setHeroOwned(b, 4, true);
    BattleRig::setHeroOwned(b, 5, true);
    for (int i = 0; i < 5; ++i) {
        tap(key::kBack);
        EXPECT_EQ(picture(b, "ExitBox"), "exitbox_3_1.png");
        tap(key::kBack);
    }
}

// What the exit box shows is named ahead when the battle is built, so that a renderer has it
// ready at the first Back: the pictures of the heroes locked then, and no other hero's.
TEST_F(BattleKeysTest, ExitBoxPicturesAreNamedAheadWhenTheBattleIsBuilt) {
    for (int h : {0, 1, 2}) {
        save::setHeroOwned(h, true);
    }
    std::set<std::string> ahead, atOpening;
    bool opening = false;
    // The box's pictures are the hub's too; the battle goes on moving its own meanwhile.
    engine::Backends watching;
    watching.watchPictures([&](const std::string& path, bool isAhead) {
        auto folder = path.rfind("/startscene/");
        if (folder == std::string::npos) {
            return;
        }
        std::string name = path.substr(folder + 12);
        if (opening) {
            atOpening.insert(name);
        } else if (isAhead) {
            ahead.insert(name);
        }
    });
    GameScene& b = startPastCover();
    for (int i = 0; i < 20; ++i) {
        opening = true;
        tap(key::kBack);
        frames(12);  // a blink
        opening = false;
        tap(key::kBack);
    }

    EXPECT_FALSE(stateOf(b)["mExitBoxShown"]);
    for (const auto& name : atOpening) {
        EXPECT_EQ(ahead.count(name), 1u) << name << " shows but was not named ahead";
    }
    EXPECT_GE(atOpening.size(), 7u);  // the dim, the picture, two buttons and the frame, blinking
    for (const char* locked : {"exitbox_3_1.png", "exitbox_4_1.png", "exitbox_5_1.png"}) {
        EXPECT_EQ(ahead.count(locked), 1u) << locked;
    }
    for (const char* owned : {"exitbox_0_1.png", "exitbox_1_1.png", "exitbox_2_1.png"}) {
        EXPECT_EQ(ahead.count(owned) + atOpening.count(owned), 0u) << owned;
    }
}

// The hub has been entered before, on no day of the month, so on arrival it adds the daily
// gift to the gold the battle saved on its way out.
TEST_F(BattleKeysTest, ExitToTheHubSavesThroughTheSceneExit) {
    save::setFirstEnter(0);
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 1234);
    BattleRig::setMission(b, 3);
    BattleRig::setDurability(b, 57.5f);
    tap(key::kBack);
    tap(key::kEnter);
    EXPECT_EQ(runningClass(), "StartScene");
    EXPECT_EQ(save::gold(0), 1234 + 3000);
    EXPECT_EQ(save::mission(), 3);
    EXPECT_FLOAT_EQ(save::durability(), 57.5f);
}

TEST_F(BattleKeysTest, TimeOutBoxOpensOnceOnAgainAndCycles) {
    GameScene& b = startPastCover();
    BattleRig::setClock(b, 0);
    frames(1);
    ASSERT_TRUE(stateOf(b)["mPassFailedBoxShown"]);
    EXPECT_FALSE(stateOf(b)["mRunning"]);
    EXPECT_EQ(valueOf<int>(b, "mPassCursor"), 0);
    EXPECT_EQ(countChildren("AgainBtn"), 1);
    EXPECT_FLOAT_EQ(b.getChildByName("PassFailedCase")->getPositionX(), 640 - 45);
    frames(120);
    EXPECT_EQ(countChildren("AgainBtn"), 1);  // once, though the update keeps running
    EXPECT_EQ(countChildren("PassFailedCase"), 1);
    tap(key::kDpadRight);
    EXPECT_EQ(valueOf<int>(b, "mPassCursor"), 1);
    EXPECT_FLOAT_EQ(b.getChildByName("PassFailedCase")->getPositionX(), 640 + 115);
    tap(key::kDpadRight);
    EXPECT_EQ(valueOf<int>(b, "mPassCursor"), 0);
    tap(key::kDpadUp);
    tap(key::kDpadDown);
    tap(key::kDigit1);
    EXPECT_FALSE(flagOf(b, "mAutoAttackBought"));
    EXPECT_FALSE(flagOf(b, "mRepairing"));
}

TEST_F(BattleKeysTest, TimeOutBackWithExitSelectedStartsTheSameMissionAgain) {
    save::setMission(4);
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 777);
    BattleRig::setClock(b, 0);
    frames(1);
    tap(key::kDpadRight);
    ASSERT_EQ(valueOf<int>(b, "mPassCursor"), 1);
    GameScene* old = &b;
    tap(key::kBack);
    auto* next = dynamic_cast<GameScene*>(running());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, old);
    EXPECT_EQ(valueOf<int>(*next, "mMission"), 4);
    EXPECT_EQ(next->gold(), 777);
    EXPECT_TRUE(flagOf(*next, "mLoading"));
}

TEST_F(BattleKeysTest, TimeOutEnterOnExitStoresWhatWasShown) {
    save::setFirstEnter(0);
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 450);
    BattleRig::setDurability(b, 12.4f);
    BattleRig::setClock(b, 0);
    frames(1);
    tap(key::kDpadLeft);
    tap(key::kEnter);
    EXPECT_EQ(runningClass(), "StartScene");
    EXPECT_EQ(save::gold(0), 450 + 3000);
    EXPECT_EQ(save::mission(), 1);
    EXPECT_FLOAT_EQ(save::durability(), 12.4f);
}

}  // namespace
}  // namespace battle_test
