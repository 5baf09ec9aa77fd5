// SPDX-License-Identifier: MIT
#include "SkinFixture.h"
#include "panels/SkinRecipes.h"
#include "support/KillPoints.h"

namespace {

using skin_test::SkinTest;
using Skins = std::array<bool, 4>;

TEST_F(SkinTest, EveryPiecePictureExists) {
    for (int kind = 0; kind < skins::kPieceKinds; ++kind) {
        for (auto which :
             {skins::PiecePicture::Skin, skins::PiecePicture::Name, skins::PiecePicture::Tip}) {
            engine::Sprite::create(skins::piecePicture(kind, which));
        }
    }
    EXPECT_TRUE(resourceErrors.empty());
}

TEST_F(SkinTest, PictureTablesAreBuiltFromTheRecipes) {
    SkinLayer& p = open();
    EXPECT_EQ(p.mRightPieceTip[0], "skinlayer/heskertip.png");
    EXPECT_EQ(p.mLeftPieceImage[0], "skinlayer/brimoskin.png");
    EXPECT_EQ(p.mLeftPieceName[skins::recipeIndex(0, 1)], "skinlayer/calvekname.png");
    EXPECT_EQ(p.mRightPieceImage[skins::recipeIndex(0, 1)], "skinlayer/kivoskin.png");
    EXPECT_EQ(p.mRightPieceName[skins::recipeIndex(5, 3)], "skinlayer/wexorname.png");
    EXPECT_STREQ(p.mHeroNameImage[3], "skinlayer/marukeheroname.png");
    EXPECT_STREQ(p.mHeroModels[0][1], "ralen/ralen2/ralen2.csb");
}

// The first skin of every hero: granted in memory by each load until the panel's next save
// stores it together with its flag.
TEST_F(SkinTest, FirstLoadGrantsSkinZeroInMemoryAndStoresNothing) {
    SkinLayer& p = open();
    for (int h = 0; h < save::kHeroCount; ++h) {
        EXPECT_EQ(p.mSkinOwned[h], (Skins{true, false, false, false})) << h;
        EXPECT_FALSE(save::firstSkinGranted(h)) << h;
        EXPECT_EQ(storedSkins(h), (Skins{})) << h;
    }
    // The panel goes before any save: the next panel grants the gift again.
    scene.reset();
    panel = nullptr;
    SkinLayer& again = open();
    EXPECT_EQ(again.mSkinOwned[2], (Skins{true, false, false, false}));
    EXPECT_FALSE(save::firstSkinGranted(2));
}

TEST_F(SkinTest, TheFirstSaveStoresSkinZeroWithItsFlag) {
    unlockAll();
    save::setSkinAmount(22, 1);  // calvek
    save::setSkinAmount(18, 1);  // kivo
    SkinLayer& p = open();
    p.clickRight();
    p.clickEnter();  // hero 0 mixes skin 1: the panel saves
    EXPECT_EQ(storedSkins(0), (Skins{false, true, false, false}));
    for (int h = 0; h < save::kHeroCount; ++h) {
        EXPECT_TRUE(save::firstSkinGranted(h)) << h;
        if (h > 0) {
            EXPECT_EQ(storedSkins(h), (Skins{true, false, false, false})) << h;
        }
    }
    // Given once: a later load keeps what the store says.
    save::setSkinOwned(3, 0, false);
    save::setSkinOwned(3, 2, true);
    p.loadData();
    EXPECT_EQ(p.mSkinOwned[3], (Skins{false, false, true, false}));
}

TEST_F(SkinTest, AStoreThatAlreadyHoldsTheGiftStaysAsItIs) {
    // Written by an earlier build, which stored skin 0 and its flag on the first load.
    for (int h = 0; h < save::kHeroCount; ++h) {
        save::setFirstSkinGranted(h, true);
        save::setSkinOwned(h, 0, true);
    }
    save::setSkinOwned(4, 0, false);  // a hero whose gift was later replaced by a mix
    save::setSkinOwned(4, 3, true);
    SkinLayer& p = open();
    p.saveData();
    for (int h = 0; h < save::kHeroCount; ++h) {
        const Skins want =
            h == 4 ? Skins{false, false, false, true} : Skins{true, false, false, false};
        EXPECT_EQ(p.mSkinOwned[h], want) << h;
        EXPECT_EQ(storedSkins(h), want) << h;
        EXPECT_TRUE(save::firstSkinGranted(h)) << h;
    }
}

TEST_F(SkinTest, EnterOnTheFirstSkinSaysItIsHeldAndConsumesNothing) {
    unlockAll();
    save::setSkinAmount(12, 1);
    save::setSkinAmount(14, 1);
    SkinLayer& p = open();
    p.clickEnter();
    EXPECT_EQ(count("IsHaveSkin"), 1);
    EXPECT_EQ(image("IsHaveSkin"), "skinlayer/mixfailed_2.png");
    EXPECT_FALSE(p.mMixReady);
    EXPECT_EQ(save::skinAmount(12), 1);
    EXPECT_EQ(save::skinAmount(14), 1);
    EXPECT_FALSE(p.mBuyBoxShown);
    // Busy while the tip rises: the arrows do nothing.
    p.clickDown();
    p.clickRight();
    EXPECT_EQ(p.mSelectHero, 0);
    EXPECT_EQ(p.mLeftSelectSkin, 0);
    frames(44);
    EXPECT_FALSE(p.mMixReady);
    EXPECT_FLOAT_EQ(p.getChildByName("IsHaveSkin")->getPositionY(),
                    720 * 3 / 4.0f + 50 * 44 / 45.0f);
    frames(1);
    EXPECT_TRUE(p.mMixReady);
    EXPECT_EQ(count("IsHaveSkin"), 0);
    p.clickDown();
    EXPECT_EQ(p.mSelectHero, 1);
}

TEST_F(SkinTest, MixingTakesOnePieceOfEachKindAndDropsTheOtherSkins) {
    unlockAll();
    save::setSkinAmount(22, 1);  // calvek
    save::setSkinAmount(18, 1);  // kivo
    SkinLayer& p = open();
    p.clickRight();
    ASSERT_EQ(p.mLeftSelectSkin, 1);
    EXPECT_EQ(image(p.mLeftHaveMark), "skinlayer/ishave.png");
    p.clickEnter();
    EXPECT_EQ(save::skinAmount(22), 0);
    EXPECT_EQ(save::skinAmount(18), 0);
    EXPECT_EQ(p.mLeftPieceAmount[1], 0);
    EXPECT_EQ(p.mRightPieceAmount[1], 0);
    EXPECT_EQ(p.mSkinOwned[0], (Skins{false, true, false, false}));
    EXPECT_EQ(storedSkins(0), (Skins{false, true, false, false}));
    EXPECT_EQ(storedSkins(1), (Skins{true, false, false, false}));  // other heroes untouched
    EXPECT_EQ(image(p.mLeftHaveMark), "skinlayer/nothave.png");
    EXPECT_EQ(image(p.mRightHaveMark), "skinlayer/nothave.png");
    EXPECT_FALSE(p.mBuyBoxShown);
    EXPECT_EQ(count("LackFrame"), 0);
    // Ready again at once.
    EXPECT_TRUE(p.mMixReady);
    p.clickRight();
    EXPECT_EQ(p.mLeftSelectSkin, 2);
}

TEST_F(SkinTest, SharedPiecesAreCountedAfterEachMix) {
    unlockAll();
    save::setSkinAmount(18, 3);  // kivo, the left piece of hero 1's first three skins
    save::setSkinAmount(25, 1);
    save::setSkinAmount(4, 1);
    SkinLayer& p = open();
    p.clickDown();
    p.clickRight();
    p.clickEnter();
    EXPECT_EQ(p.mSkinOwned[1], (Skins{false, true, false, false}));
    EXPECT_EQ(p.mLeftPieceAmount[skins::recipeIndex(1, 2)], 2);
    p.clickRight();
    p.clickEnter();
    EXPECT_EQ(save::skinAmount(18), 1);
    EXPECT_EQ(save::skinAmount(25), 0);
    EXPECT_EQ(save::skinAmount(4), 0);
    EXPECT_EQ(p.mSkinOwned[1], (Skins{false, false, true, false}));
    EXPECT_EQ(storedSkins(1), (Skins{false, false, true, false}));
    // Every recipe that uses kivo sees the new count, hero 0's right piece included.
    EXPECT_EQ(p.mLeftPieceAmount[skins::recipeIndex(1, 0)], 1);
    EXPECT_EQ(p.mRightPieceAmount[skins::recipeIndex(0, 1)], 1);
}

TEST_F(SkinTest, AMissingPieceChangesNothingAndOffersTheSkin) {
    unlockAll();
    save::setSkinAmount(22, 1);  // calvek held, kivo missing
    SkinLayer& p = open();
    p.clickRight();
    p.clickEnter();
    EXPECT_EQ(save::skinAmount(22), 1);
    EXPECT_EQ(p.mLeftPieceAmount[1], 1);
    EXPECT_EQ(p.mSkinOwned[0], (Skins{true, false, false, false}));
    EXPECT_EQ(count("LackFrame"), 1);
    EXPECT_EQ(image("LackFrame"), "skinlayer/mixfailed_1.png");
    EXPECT_EQ(p.getChildByName("LackFrame")->getLocalZOrder(), 4);
    EXPECT_TRUE(p.mBuyBoxShown);
    EXPECT_EQ(p.mBuyItem, 1);
    EXPECT_EQ(image("BuyBox"), "buybox_5.png");
    EXPECT_EQ(text("PropName"), "融合皮肤.");
    EXPECT_EQ(text("PropPrice"), "1000");
    EXPECT_EQ(image(p.mLeftHaveMark), "skinlayer/ishave.png");
    EXPECT_EQ(image(p.mRightHaveMark), "skinlayer/nothave.png");
}

TEST_F(SkinTest, BuyingTheOfferedSkinWaitsForTheTipThenPays) {
    unlockAll();
    save::setGold(1500);
    SkinLayer& p = open();
    p.clickDown();
    p.clickDown();
    p.clickLeft();  // hero 2, skin 3
    p.clickEnter();
    ASSERT_TRUE(p.mBuyBoxShown);
    p.clickEnter();  // on buy while the missing-pieces tip still rises: nothing
    EXPECT_EQ(save::gold(0), 1500);
    EXPECT_TRUE(p.mBuyBoxShown);
    frames(45);
    EXPECT_EQ(count("LackFrame"), 0);
    ASSERT_TRUE(p.mMixReady);
    p.clickEnter();
    EXPECT_EQ(save::gold(0), 500);
    EXPECT_EQ(p.mNeedGold, 1000);
    EXPECT_FALSE(p.mBuyBoxShown);
    EXPECT_EQ(count("BuyBox") + count("PropName") + count("PropPrice") + count("BuyCase"), 0);
    EXPECT_EQ(p.mSkinOwned[2], (Skins{false, false, false, true}));
    EXPECT_EQ(storedSkins(2), (Skins{false, false, false, true}));
    EXPECT_EQ(save::skinAmount(8), 0);
    EXPECT_EQ(save::skinAmount(9), 0);
    EXPECT_EQ(text("MixSuccess"), "购买成功");
    EXPECT_FALSE(p.mMixReady);
    frames(59);
    EXPECT_FLOAT_EQ(p.getChildByName("MixSuccess")->getPositionY(), 540 + 150 * 59 / 60.0f);
    frames(1);
    EXPECT_EQ(count("MixSuccess"), 0);
    EXPECT_TRUE(p.mMixReady);
}

TEST_F(SkinTest, UnlockingAHeroForExactlyItsPrice) {
    save::setHeroOwned(0, true);
    save::setGold(2500);
    SkinLayer& p = open();
    p.clickDown();
    p.clickDown();
    ASSERT_EQ(p.mSelectHero, 2);
    EXPECT_TRUE(p.mLockIcon->isVisible());
    p.clickEnter();
    EXPECT_EQ(count("unLock"), 1);
    EXPECT_EQ(p.getChildByName("unLock")->getLocalZOrder(), 10);
    ASSERT_TRUE(p.mBuyBoxShown);
    EXPECT_EQ(image("BuyBox"), "buybox_4.png");
    EXPECT_EQ(text("PropName"), "解锁英雄.");
    EXPECT_EQ(text("PropPrice"), "2500");
    p.clickEnter();
    EXPECT_EQ(save::gold(0), 0);
    EXPECT_EQ(p.mBuyItem, 0);
    EXPECT_TRUE(save::heroOwned(2));
    EXPECT_TRUE(p.mHeroState[2]);
    EXPECT_FALSE(p.mLockIcon->isVisible());
    EXPECT_FALSE(p.mBuyBoxShown);
    EXPECT_TRUE(logged("this is SkinLayer::saveData()---- mHeroState[2] = 1"));
    EXPECT_TRUE(logged("this is SkinLayer::saveData()---- mHeroState[1] = 0"));
    // The save also stores the first-skin gifts it kept in memory.
    EXPECT_EQ(storedSkins(2), (Skins{true, false, false, false}));
    frames(60);
    EXPECT_EQ(count("unLock"), 0);
    EXPECT_EQ(count("MixSuccess"), 0);
}

TEST_F(SkinTest, NotEnoughGoldKeepsTheBoxAndReadiesThePanelWhenTheMessageGoes) {
    save::setGold(2499);
    SkinLayer& p = open();  // hero 0 locked
    p.clickEnter();
    p.clickEnter();
    EXPECT_EQ(save::gold(0), 2499);
    EXPECT_FALSE(save::heroOwned(0));
    EXPECT_TRUE(p.mBuyBoxShown);
    EXPECT_EQ(p.mNeedGold, 2500);
    EXPECT_EQ(text("LackGoldLabel"), "不足2500金币!");
    EXPECT_FALSE(p.mMixReady);
    frames(44);
    EXPECT_FALSE(p.mMixReady);
    frames(1);
    EXPECT_TRUE(p.mMixReady);
    EXPECT_EQ(count("LackGoldLabel"), 0);
    EXPECT_TRUE(p.mBuyBoxShown);
}

TEST_F(SkinTest, WhileTheMissingPieceTipRisesOnlyTheBoxAnswers) {
    unlockAll();
    SkinLayer& p = open();
    p.clickRight();
    p.clickEnter();  // no pieces for skin 1
    ASSERT_TRUE(p.mBuyBoxShown);
    ASSERT_FALSE(p.mMixReady);
    p.clickRight();  // the box's selection still moves
    EXPECT_EQ(p.mBuyCursor, 1);
    EXPECT_EQ(p.mLeftSelectSkin, 1);
    p.clickEnter();  // and cancel still closes it
    EXPECT_FALSE(p.mBuyBoxShown);
    p.clickRight();
    p.clickDown();
    EXPECT_EQ(p.mLeftSelectSkin, 1);
    EXPECT_EQ(p.mSelectHero, 0);
    frames(45);
    EXPECT_TRUE(p.mMixReady);
    p.clickRight();
    EXPECT_EQ(p.mLeftSelectSkin, 2);
}

}  // namespace

// A kill may come between any two writes: every state it could leave holds either both the
// price and the skin, or neither.
TEST_F(SkinTest, ABoughtSkinIsStoredWithItsPrice) {
    testing_support::KillPoints& store = testing_support::installKillPoints();
    unlockAll();
    save::setGold(1500);
    SkinLayer& p = open();
    p.clickDown();
    p.clickDown();
    p.clickLeft();  // hero 2, skin 3: no pieces, so the offer
    p.clickEnter();
    ASSERT_TRUE(p.mBuyBoxShown);
    frames(45);
    ASSERT_TRUE(p.mMixReady);
    store.forget();
    p.clickEnter();
    ASSERT_TRUE(save::skinOwned(2, 3));
    for (const auto& s : store.states()) {
        const bool paid = testing_support::KillPoints::value(s, "GameGold") == 500;
        const bool owned = testing_support::KillPoints::value(s, save::skinKey(2, 3)) == 1;
        EXPECT_EQ(paid, owned);
    }
}
