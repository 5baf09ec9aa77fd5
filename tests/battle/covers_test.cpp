// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "common/LoadingHost.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Sprite.h"
#include "title/LoadLayer.h"

using battle_test::BattleRig;
using battle_test::BattleTest;
using battle_test::hitsOf;
using battle_test::stateOf;
using battle_test::valueOf;

namespace {

// Stands in for the hub behind its cover.
class CoverHost : public engine::Scene, public LoadingHost {
  public:
    void loadFinish() override {
        ++calls;
        removeChildByName("LoadLayer");
    }
    int calls = 0;
};

TEST_F(BattleTest, HubCoverShowsItsPictureForTwoSecondsThenCallsItsScene) {
    auto host = engine::makeNode<CoverHost>();
    engine::director().runWithScene(host);
    host->addChild(LoadLayer::create(), 20, "LoadLayer");
    auto* cover = host->getChild<LoadLayer>("LoadLayer");
    ASSERT_NE(cover, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(cover->getChildByTag(1));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getImageName(), "loadlayer/loadbg-1.png");
    EXPECT_FLOAT_EQ(picture->getPositionX(), 640);
    EXPECT_FLOAT_EQ(picture->getPositionY(), 360);
    EXPECT_EQ(picture->getLocalZOrder(), 1);
    runUntil(2.0 - 1.0 / 60);
    EXPECT_EQ(host->calls, 0);
    runUntil(2.0);
    EXPECT_EQ(host->calls, 1);
    EXPECT_EQ(host->getChildByName("LoadLayer"), nullptr);
    runUntil(5.0);
    EXPECT_EQ(host->calls, 1);
    engine::Director::reset();
}

TEST_F(BattleTest, ACoverOnAPlainSceneEndsWithoutCallingAnything) {
    auto plain = engine::Scene::create();
    engine::director().runWithScene(plain);
    plain->addChild(LoadLayer::create(), 20, "LoadLayer");
    runUntil(3.0);
    EXPECT_NE(plain->getChildByName("LoadLayer"), nullptr);
    engine::Director::reset();
}

TEST_F(BattleTest, TimeOutStopsTheBattleOnce) {
    GameScene& b = start();
    runUntil(45.0);
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), 0);
    EXPECT_EQ(b.hud().countdownLabel->getString(), "0");
    EXPECT_TRUE(stateOf(b)["mRunning"]);
    frames(1);
    EXPECT_FALSE(stateOf(b)["mRunning"]);
    hit(b.monsters()[0]->getPositionX());
    runUntil(50.0);
    EXPECT_EQ(hitsOf(b).size(), 1u);  // nothing is resolved any more
    EXPECT_EQ(valueOf<int>(b, "mTimeLeft"), 0);
}

struct OfferCase {
    int gold;
    int buyType;
};

class AutoAttackOffer : public BattleTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(AutoAttackOffer, ComesAfterThirtyManualShotsWithEightHundredGold) {
    GameScene& b = start();
    BattleRig::setGold(b, GetParam().gold);
    BattleRig::setShots(b, 29);
    frames(1);
    EXPECT_EQ(valueOf<int>(b, "mBuyType"), 0);
    BattleRig::setShots(b, 30);
    frames(1);
    EXPECT_EQ(valueOf<int>(b, "mBuyType"), GetParam().buyType);
}

INSTANTIATE_TEST_SUITE_P(Gold, AutoAttackOffer,
                         ::testing::Values(OfferCase{800, 1}, OfferCase{799, 0}));

}  // namespace
