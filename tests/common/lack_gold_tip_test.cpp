// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "common/LackGoldTip.h"
#include "engine/nodes/Label.h"
#include "support/EngineFixture.h"

namespace {

class LackGoldTipTest : public testing_support::EngineTest {
  protected:
    engine::Label* tipIn(engine::Node& parent) {
        return dynamic_cast<engine::Label*>(parent.getChildByName("LackGoldLabel"));
    }
    int tipsIn(engine::Node& parent) {
        int n = 0;
        for (auto& c : parent.getChildren()) {
            n += c->getName() == "LackGoldLabel";
        }
        return n;
    }
};

TEST_F(LackGoldTipTest, ShowsTheRedPriceAtItsFixedPlaceAndRises) {
    engine::director().setOpenGLView(engine::GLView::create("t"));
    engine::director().getOpenGLView()->setFrameSize({1024, 768});
    engine::director().getOpenGLView()->setDesignResolutionSize(1280, 720,
                                                                engine::ResolutionPolicy::NoBorder);
    LackGoldTip::getInstance()->getTip(scene.get(), 800, nullptr);
    auto* label = tipIn(*scene);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "不足800金币!");
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getFontSize(), 50);
    EXPECT_EQ(label->getTextColor().r, 255);
    EXPECT_EQ(label->getTextColor().g, 0);
    EXPECT_EQ(label->getTextColor().b, 0);
    EXPECT_EQ(label->getLocalZOrder(), 100);
    EXPECT_EQ(label->getPosition(), engine::Vec2(640, 540));
    frames(44);
    ASSERT_NE(tipIn(*scene), nullptr);
    EXPECT_NEAR(tipIn(*scene)->getPositionY(), 540 + 50 * 44.0 / 45, 1e-3);
    frames(1);  // 0.75 s
    EXPECT_EQ(tipIn(*scene), nullptr);
}

TEST_F(LackGoldTipTest, RestartKeepsTheFirstTextAndCallbackAndEndsAfterTheRestart) {
    int first = 0, second = 0;
    LackGoldTip::getInstance()->getTip(scene.get(), 2500, [&] { ++first; });
    frames(30);
    LackGoldTip::getInstance()->getTip(scene.get(), 800, [&] { ++second; });
    EXPECT_EQ(tipsIn(*scene), 1);
    EXPECT_EQ(tipIn(*scene)->getString(), "不足2500金币!");
    EXPECT_FLOAT_EQ(tipIn(*scene)->getPositionY(), 540);
    frames(44);  // 0.75 s after the first call, but not after the restart
    ASSERT_NE(tipIn(*scene), nullptr);
    EXPECT_EQ(first, 0);
    frames(1);
    EXPECT_EQ(tipIn(*scene), nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    frames(60);
    EXPECT_EQ(first, 1);
}

TEST_F(LackGoldTipTest, TipWithoutCallbackCallsNothingAndAGoneParentCallsNothing) {
    int called = 0;
    auto gone = engine::Node::create();
    scene->addChild(gone);
    LackGoldTip::getInstance()->getTip(gone.get(), 800, [&] { ++called; });
    frames(10);
    gone->removeFromParent();
    gone.reset();
    auto other = engine::Node::create();
    scene->addChild(other);
    LackGoldTip::getInstance()->getTip(other.get(), 800, nullptr);
    frames(60);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(tipIn(*other), nullptr);
}

TEST_F(LackGoldTipTest, OneMessagePerParent) {
    auto a = engine::Node::create();
    auto b = engine::Node::create();
    scene->addChild(a);
    scene->addChild(b);
    LackGoldTip::getInstance()->getTip(a.get(), 800, nullptr);
    LackGoldTip::getInstance()->getTip(b.get(), 2500, nullptr);
    LackGoldTip::getInstance()->getTip(a.get(), 2500, nullptr);
    EXPECT_EQ(tipsIn(*a), 1);
    EXPECT_EQ(tipsIn(*b), 1);
    EXPECT_EQ(tipIn(*a)->getString(), "不足800金币!");
    EXPECT_EQ(LackGoldTip::getInstance(), LackGoldTip::getInstance());
}

}  // namespace
