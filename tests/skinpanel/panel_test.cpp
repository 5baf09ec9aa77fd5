// SPDX-License-Identifier: MIT
#include <vector>

#include "SkinFixture.h"
#include "common/EditorTree.h"
#include "engine/dump/StateWriter.h"
#include "engine/nodes/EditorNode.h"

namespace {

using skin_test::SkinTest;

constexpr float W = 1280, H = 720;

TEST_F(SkinTest, NodesSitWhereTheLayoutPutsThemInAddingOrder) {
    SkinLayer& p = open();
    ASSERT_FLOAT_EQ(p.mVisibleSize.width, W);
    ASSERT_FLOAT_EQ(p.mVisibleSize.height, H);
    struct Place {
        engine::Sprite* node;
        const char* image;
        float x, y;
    };
    const std::vector<Place> places = {
        {p.mLeftFrame, "skinlayer/frame.png", W / 6 - 20, H / 2},
        {p.mRightFrame, "skinlayer/frame.png", W / 6 * 5 + 20, H / 2},
        {p.mMiddleFrame, "skinlayer/middleframe.png", W / 2, H / 2},
        {p.mMixIcon, "skinlayer/mixicon_1.png", W / 2 - 5, H / 6 + 35},
        {p.mMixCase, "skinlayer/case_1.png", W / 2 - 5, H / 6 + 35},
        {p.mUpArrow, "skinlayer/uparrowicon.png", W / 2, H / 6 + 85},
        {p.mDownArrow, "skinlayer/downarrowicon.png", W / 2, H / 6 - 15},
        {p.mLeftArrow, "skinlayer/leftarrowicon.png", W / 2 - 105, H / 6 + 35},
        {p.mRightArrow, "skinlayer/rightarrowicon.png", W / 2 + 100, H / 6 + 35},
        {p.mLockIcon, "skinlayer/lock.png", W / 2 - 180, H / 6 * 5 - 80},
        {p.mHeroName, "skinlayer/ralenheroname.png", W / 2, H / 6 * 5 - 35},
        {p.mLeftPiece, "skinlayer/brimoskin.png", W / 6 - 20, H / 2 + 85},
        {p.mRightPiece, "skinlayer/heskerskin.png", W / 6 * 5 + 20, H / 2 + 85},
        {p.mLeftPieceNameSprite, "skinlayer/brimoname.png", W / 6 - 20, H / 2 - 95},
        {p.mRightPieceNameSprite, "skinlayer/heskername.png", W / 6 * 5 + 20, H / 2 - 95},
        {p.mLeftPieceTipSprite, "skinlayer/brimotip.png", W / 6 - 20, H / 2 - 165},
        {p.mRightPieceTipSprite, "skinlayer/heskertip.png", W / 6 * 5 + 20, H / 2 - 165},
        {p.mLeftHaveMark, "skinlayer/nothave.png", W / 6 - 20, H / 6 * 5 + 20},
        {p.mRightHaveMark, "skinlayer/nothave.png", W / 6 * 5 + 20, H / 6 * 5 + 20},
    };
    const auto& children = p.getChildren();
    ASSERT_GE(children.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const Place& place = places[i];
        ASSERT_NE(place.node, nullptr) << i;
        EXPECT_EQ(children[i].get(), place.node) << "drawn out of order: " << place.image;
        EXPECT_EQ(image(place.node), place.image) << i;
        EXPECT_FLOAT_EQ(place.node->getPositionX(), place.x) << place.image;
        EXPECT_FLOAT_EQ(place.node->getPositionY(), place.y) << place.image;
        EXPECT_EQ(place.node->getLocalZOrder(), 1) << place.image;
    }
    EXPECT_FLOAT_EQ(p.mRightFrame->getScaleX(), -1);
    EXPECT_FLOAT_EQ(p.mLeftFrame->getScaleX(), 1);
    EXPECT_TRUE(p.mLockIcon->isVisible());  // hero 0 is locked in a fresh store
}

TEST_F(SkinTest, ArrowsChangeHeroAndSkinAndWrap) {
    unlockAll();
    SkinLayer& p = open();
    struct Step {
        void (SkinLayer::*key)();
        int hero, skin;
    };
    // From hero 0 skin 0: Up wraps to 5, Down wraps back, Left wraps to skin 3, Right back
    // to 0; a hero change always returns to skin 0.
    const Step steps[] = {
        {&SkinLayer::clickUp, 5, 0},    {&SkinLayer::clickRight, 5, 1},
        {&SkinLayer::clickDown, 0, 0},  {&SkinLayer::clickLeft, 0, 3},
        {&SkinLayer::clickRight, 0, 0}, {&SkinLayer::clickRight, 0, 1},
        {&SkinLayer::clickDown, 1, 0},  {&SkinLayer::clickLeft, 1, 3},
        {&SkinLayer::clickLeft, 1, 2},  {&SkinLayer::clickUp, 0, 0},
    };
    for (const Step& step : steps) {
        (p.*step.key)();
        EXPECT_EQ(p.mSelectHero, step.hero);
        EXPECT_EQ(p.mLeftSelectSkin, step.skin);
        EXPECT_EQ(p.mRightSelectSkin, step.skin);
        const int r = skins::recipeIndex(step.hero, step.skin);
        EXPECT_EQ(image(p.mHeroName), p.mHeroNameImage[step.hero]);
        EXPECT_EQ(image(p.mLeftPiece), p.mLeftPieceImage[r]);
        EXPECT_EQ(image(p.mRightPieceTipSprite), p.mRightPieceTip[r]);
        // One preview, in the model of the selected skin.
        ASSERT_EQ(count("heroNode"), 1);
        auto* preview = p.getChild<engine::EditorNode>("heroNode");
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->getSource(), p.mHeroModels[step.hero][step.skin + 1]);
        EXPECT_EQ(preview->getLocalZOrder(), 2);
        EXPECT_FLOAT_EQ(preview->getPositionX(), W / 2);
        EXPECT_FLOAT_EQ(preview->getPositionY(), H / 2 - 40);
        auto* timeline = editor::timelineOf(preview);
        ASSERT_NE(timeline, nullptr);
        EXPECT_EQ(timeline->getAnimationName(), "D1");
        EXPECT_TRUE(timeline->isLooping());
        frames(1);
    }
}

TEST_F(SkinTest, LeftAndRightWriteTheirLogLines) {
    SkinLayer& p = open();
    p.clickLeft();
    EXPECT_EQ(p.mLeftSelectSkin, 3);
    EXPECT_EQ(logLines, (std::vector<std::string>{"this is SkinLayer::clickLeft()----1",
                                                  "this is SkinLayer::clickLeft()----2",
                                                  "this is SkinLayer::clickLeft()----3"}));
    logLines.clear();
    p.clickRight();  // from 3 to 0: no line
    EXPECT_EQ(p.mLeftSelectSkin, 0);
    EXPECT_TRUE(logLines.empty());
    p.clickRight();
    p.clickRight();
    EXPECT_EQ(logLines, (std::vector<std::string>{"this is mLeftSelectSkin = 1",
                                                  "this is mLeftSelectSkin = 2"}));
}

TEST_F(SkinTest, PressedArrowShrinksForAFifthOfASecond) {
    SkinLayer& p = open();
    p.clickDown();
    EXPECT_FLOAT_EQ(p.mDownArrow->getScaleX(), 0.8f);
    frames(6);
    p.clickLeft();  // restarts the wait
    EXPECT_FLOAT_EQ(p.mLeftArrow->getScaleX(), 0.8f);
    frames(11);
    EXPECT_FLOAT_EQ(p.mDownArrow->getScaleX(), 0.8f);
    frames(1);
    for (auto* arrow : {p.mUpArrow, p.mDownArrow, p.mLeftArrow, p.mRightArrow}) {
        EXPECT_FLOAT_EQ(arrow->getScaleX(), 1);
        EXPECT_FLOAT_EQ(arrow->getScaleY(), 1);
    }
}

TEST_F(SkinTest, BuyBoxSelectionAndClosing) {
    SkinLayer& p = open();  // hero 0 locked: Enter offers it
    p.clickEnter();
    ASSERT_TRUE(p.mBuyBoxShown);
    for (const char* name : {"BuyBox", "PropName", "PropPrice", "BuyCase"}) {
        ASSERT_EQ(count(name), 1) << name;
        EXPECT_EQ(p.getChildByName(name)->getLocalZOrder(), 3) << name;
    }
    engine::Node* frame = p.getChildByName("BuyCase");
    EXPECT_EQ(image("BuyCase"), "buycase.png");
    EXPECT_FLOAT_EQ(frame->getPositionX(), W / 2 - 98);
    EXPECT_FLOAT_EQ(frame->getPositionY(), H / 2 - 125);
    EXPECT_FLOAT_EQ(p.getChildByName("PropName")->getPositionX(), W / 2 + 70);
    auto* price = p.getChild<engine::Label>("PropPrice");
    EXPECT_EQ(price->getTextColor().r, 255);
    EXPECT_EQ(price->getTextColor().g, 0);
    // Left and Right move the frame; Up and Down do nothing.
    p.clickRight();
    EXPECT_EQ(p.mBuyCursor, 1);
    EXPECT_FLOAT_EQ(frame->getPositionX(), W / 2 + 98);
    p.clickLeft();
    EXPECT_EQ(p.mBuyCursor, 0);
    EXPECT_FLOAT_EQ(frame->getPositionX(), W / 2 - 98);
    p.clickDown();
    p.clickUp();
    EXPECT_EQ(p.mSelectHero, 0);
    EXPECT_EQ(p.mLeftSelectSkin, 0);
    // Enter on cancel closes the box and resets the selection.
    p.clickRight();
    p.clickEnter();
    EXPECT_FALSE(p.mBuyBoxShown);
    EXPECT_EQ(p.mBuyCursor, 0);
    for (const char* name : {"BuyBox", "PropName", "PropPrice", "BuyCase"}) {
        EXPECT_EQ(count(name), 0) << name;
    }
    EXPECT_FALSE(save::heroOwned(0));
    // The host's Back: hideBuyBox closes only the box, and twice is harmless.
    p.clickEnter();
    p.clickRight();
    ASSERT_TRUE(p.mBuyBoxShown);
    p.hideBuyBox();
    p.hideBuyBox();
    EXPECT_FALSE(p.mBuyBoxShown);
    EXPECT_EQ(p.mBuyCursor, 0);
    EXPECT_EQ(count("BuyCase"), 0);
    EXPECT_EQ(p.getParent(), scene.get());
    EXPECT_TRUE(p.mMixReady);
    // The next box opens on buy again.
    p.clickEnter();
    EXPECT_FLOAT_EQ(p.getChildByName("BuyCase")->getPositionX(), W / 2 - 98);
}

TEST_F(SkinTest, RefreshShowsPiecesAndHeroesFromElsewhere) {
    SkinLayer& p = open();
    EXPECT_EQ(image(p.mLeftHaveMark), "skinlayer/nothave.png");
    // A battle drops a brimo piece and the hero panel unlocks hero 0 while the panel waits.
    save::addSkinPiece(12);
    save::setHeroOwned(0, true);
    p.loadData();
    p.updateLayer();
    EXPECT_EQ(image(p.mLeftHaveMark), "skinlayer/ishave.png");
    EXPECT_EQ(image(p.mRightHaveMark), "skinlayer/nothave.png");
    EXPECT_FALSE(p.mLockIcon->isVisible());
    // Entering the stage again reloads the data by itself.
    save::addSkinPiece(14);
    engine::NodePtr keep = p.shared_from_this();
    p.removeFromParent();
    scene->addChild(keep, 10);
    EXPECT_EQ(p.mRightPieceAmount[0], 1);
}

TEST_F(SkinTest, DumpCarriesTheMembersByName) {
    SkinLayer& p = open();
    p.clickDown();
    nlohmann::json state;
    engine::StateWriter writer(state);
    p.dumpState(writer);
    EXPECT_EQ(state["mSelectHero"], 1);
    EXPECT_EQ(state["mBuyBoxShown"], false);
    EXPECT_EQ(state["mMixReady"], true);
    EXPECT_EQ(state["mSkinOwned"][1][0], true);
    EXPECT_EQ(state["mRightPieceTip"][0], "skinlayer/heskertip.png");
    EXPECT_EQ(state["mLeftPieceAmount"].size(), 24u);
    for (const char* key : {"mHeroState", "mLeftSelectSkin", "mRightSelectSkin", "mNeedGold",
                            "mBuyItem", "mBuyCursor", "mCaseBlink", "mCaseBlinkCount"}) {
        EXPECT_TRUE(state.contains(key)) << key;
    }
}

}  // namespace
