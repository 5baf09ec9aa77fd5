// SPDX-License-Identifier: MIT
#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"
#include "engine/audio/Audio.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Sprite.h"
#include "title/GameLoadScene.h"
#include "title/LoadMainLayer.h"

namespace {

namespace key = engine::key;

// The title on the virtual clock, with the real resources and a fresh store; every test
// also fails if the title logs a missing resource.
class TitleTest : public battle_test::BattleTest {
  protected:
    LoadMainLayer& startTitle() {
        title = GameLoadScene::createScene();
        engine::director().runWithScene(title);
        auto* layer = dynamic_cast<LoadMainLayer*>(title->getChildren().at(0).get());
        return *layer;
    }
    LoadMainLayer& startMenu() {
        LoadMainLayer& l = startTitle();
        runUntil(2.05);
        EXPECT_TRUE(l.mCanClick);
        return l;
    }
    void tap(int code) {
        engine::director().queueKey(code, true);
        engine::director().queueKey(code, false);
        frames(1);
    }
    std::string picture(const LoadMainLayer& l, const char* name) {
        auto* s = l.getChild<engine::Sprite>(name);
        return s ? std::string(s->getImageName()) : "";
    }
    std::string running() {
        auto* s = engine::director().getRunningScene();
        return s ? s->className() : "";
    }
    void TearDown() override {
        title.reset();
        BattleTest::TearDown();
    }
    engine::ScenePtr title;
};

TEST_F(TitleTest, SplashForTwoSecondsThenTheMenuWithMusic) {
    LoadMainLayer& l = startTitle();
    EXPECT_EQ(engine::audio().backgroundMusic(), "bg.mp3");
    EXPECT_TRUE(engine::audio().isLooping());
    ASSERT_NE(l.getChildByName("db_sp"), nullptr);
    EXPECT_FLOAT_EQ(l.getChildByName("db_sp")->getScaleX(), 1.1f);
    EXPECT_EQ(l.getChildByName("db_sp")->getLocalZOrder(), 10);
    EXPECT_NE(l.getChildByName("Shadow"), nullptr);
    EXPECT_EQ(picture(l, "Transfiguration"), "gameloadscene/transfiguration_1.png");
    frames(119);
    EXPECT_FALSE(l.mCanClick);
    EXPECT_EQ(l.getChildByName("Option"), nullptr);
    frames(1);  // 2 s
    EXPECT_TRUE(l.mCanClick);
    EXPECT_EQ(l.getChildByName("db_sp"), nullptr);
    EXPECT_EQ(l.getChildByName("Shadow"), nullptr);
    EXPECT_EQ(picture(l, "Transfiguration"), "gameloadscene/transfiguration_2.png");
    EXPECT_EQ(picture(l, "Option"), "gameloadscene/starttip.png");
    for (const char* name : {"Particle", "Option", "Arrow", "Fresh"}) {
        ASSERT_NE(l.getChildByName(name), nullptr) << name;
    }
    EXPECT_FALSE(l.getChildByName("Fresh")->isVisible());
    EXPECT_FLOAT_EQ(l.getChildByName("Fresh")->getPositionY(), 7 * 720.0f / 8 + 10);
    // The particles and arrows loop.
    std::set<std::string> particles, arrows;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        particles.insert(picture(l, "Particle"));
        arrows.insert(picture(l, "Arrow"));
    }
    EXPECT_EQ(particles.size(), 12u);
    EXPECT_EQ(arrows.size(), 2u);
}

TEST_F(TitleTest, KeysDuringTheSplashDoNothing) {
    LoadMainLayer& l = startTitle();
    runUntil(1.0);
    tap(key::kBack);
    tap(key::kEnter);
    runUntil(2.5);
    EXPECT_FALSE(l.mExitBoxShown);
    EXPECT_EQ(running(), "GameLoadScene");
}

TEST_F(TitleTest, TheShineComesEveryFiveSecondsForHalfASecond) {
    LoadMainLayer& l = startMenu();
    std::vector<std::uint64_t> shown;
    bool was = false;
    for (int i = 0; i < 660; ++i) {
        frames(1);
        bool now = l.getChildByName("Fresh")->isVisible();
        if (now && !was) {
            shown.push_back(engine::director().frameCount());
        }
        if (was && !now) {
            EXPECT_EQ(engine::director().frameCount() - shown.back(), 30u);
        }
        was = now;
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1] - shown[0], 300u);
}

TEST_F(TitleTest, LeftThenEnterOpensTheExitBoxAndRightEnterClosesIt) {
    LoadMainLayer& l = startMenu();
    tap(key::kDpadLeft);
    EXPECT_EQ(l.mOptionType, 1);
    EXPECT_EQ(picture(l, "Option"), "gameloadscene/exittip.png");
    tap(key::kEnter);
    ASSERT_TRUE(l.mExitBoxShown);
    EXPECT_EQ(l.mCursor, 0);
    EXPECT_FLOAT_EQ(l.getChildByName("Cursor")->getPositionX(), 640 - 125);
    EXPECT_FLOAT_EQ(l.getChildByName("Cursor")->getPositionY(), 360 - 67);
    EXPECT_EQ(l.getChildByName("ExitBox")->getLocalZOrder(), 2);
    tap(key::kDpadRight);
    EXPECT_EQ(l.mCursor, 1);
    EXPECT_FLOAT_EQ(l.getChildByName("Cursor")->getPositionX(), 640 + 125);
    tap(key::kEnter);  // stay
    EXPECT_FALSE(l.mExitBoxShown);
    EXPECT_EQ(l.getChildByName("ExitBox"), nullptr);
    EXPECT_EQ(l.getChildByName("Cursor"), nullptr);
    EXPECT_EQ(l.mOptionType, 1);  // exit still selected
    EXPECT_EQ(picture(l, "Option"), "gameloadscene/exittip.png");
}

TEST_F(TitleTest, BackAndKeyboardReturnOpenTheBoxWhichAlwaysStartsOnQuit) {
    LoadMainLayer& l = startMenu();
    for (int opener : {key::kBack, key::kReturn}) {
        tap(opener);
        ASSERT_TRUE(l.mExitBoxShown);
        EXPECT_EQ(l.mCursor, 0);
        tap(key::kRightArrow);
        tap(opener);  // Back in the box closes it
        EXPECT_FALSE(l.mExitBoxShown);
    }
}

TEST_F(TitleTest, UpDownAndDigitOneDoNothing) {
    LoadMainLayer& l = startMenu();
    for (int code : {key::kDpadUp, key::kDpadDown, key::kUpArrow, key::kDigit1, key::kMenu}) {
        tap(code);
    }
    EXPECT_EQ(l.mOptionType, 0);
    EXPECT_FALSE(l.mExitBoxShown);
    tap(key::kBack);
    for (int code : {key::kDpadUp, key::kDpadDown, key::kDigit1}) {
        tap(code);
    }
    EXPECT_TRUE(l.mExitBoxShown);
    EXPECT_EQ(l.mCursor, 0);
}

TEST_F(TitleTest, EnterOnStartGoesToTheHub) {
    startMenu();
    tap(key::kDpadCenter);
    EXPECT_EQ(running(), "StartScene");
}

TEST_F(TitleTest, QuitFromTheBoxStoresTheFlagAndEndsTheGame) {
    startMenu();
    tap(key::kBack);
    tap(key::kEnter);
    EXPECT_TRUE(engine::director().hasEnded());
    EXPECT_TRUE(engine::settings().getBool("CreateWriteBg", false));
}

}  // namespace
