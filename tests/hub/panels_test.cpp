// SPDX-License-Identifier: MIT
#include <functional>
#include <vector>

#include "hub/HubFixture.h"
#include "panels/HeroLayer.h"
#include "panels/MainWeaponLayer.h"
#include "panels/SkinLayer.h"

namespace hub_test {
namespace {

// One of the three panels as the hub hosts it.
struct PanelCase {
    const char* name;
    std::vector<int> toCase;  // keys from the game case to the panel's case
    engine::Vec2 closed;
    const char* open;  // its flag in the dump
    engine::Node* (*panel)(StartScene&);
    // Changes the store behind the panel's back; `shown` tells whether the panel shows it.
    std::function<void()> change;
    std::function<bool(StartScene&)> shown;
};

std::vector<PanelCase> panelCases() {
    return {
        {"MainWeaponLayer",
         {key::kDpadUp},
         {-1280, 0},
         "mWeaponPanelOpen",
         [](StartScene& h) -> engine::Node* {
             return panelOf<MainWeaponLayer>(h, "MainWeaponLayer");
         },
         [] { save::setPartsLevel(2, 7); },
         [](StartScene& h) {
             return panelOf<MainWeaponLayer>(h, "MainWeaponLayer")->mPartsLevel[2] == 7;
         }},
        {"HeroLayer",
         {key::kDpadLeft},
         {0, 720},
         "mHeroPanelOpen",
         [](StartScene& h) -> engine::Node* { return panelOf<HeroLayer>(h, "HeroLayer"); },
         [] { save::setHeroOwned(3, true); },
         [](StartScene& h) { return panelOf<HeroLayer>(h, "HeroLayer")->mHeroState[3]; }},
        {"SkinLayer",
         {key::kDpadRight},
         {1280, 0},
         "mSkinPanelOpen",
         [](StartScene& h) -> engine::Node* { return panelOf<SkinLayer>(h, "SkinLayer"); },
         [] { save::setSkinOwned(1, 2, true); },
         [](StartScene& h) { return panelOf<SkinLayer>(h, "SkinLayer")->mSkinOwned[1][2]; }},
    };
}

void expectAt(const engine::Node* n, engine::Vec2 at) {
    EXPECT_FLOAT_EQ(n->getPositionX(), at.x) << n->className();
    EXPECT_FLOAT_EQ(n->getPositionY(), at.y) << n->className();
}

TEST_F(HubTest, ThePanelsWaitOffScreenAboveTheDimLayerAndBelowTheCover) {
    StartScene& h = startHub();
    std::vector<std::string> order;
    for (const auto& c : h.getChildren()) {
        if (c->getLocalZOrder() >= 10) {
            order.push_back(c->className());
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Sprite", "MainWeaponLayer", "HeroLayer",
                                               "SkinLayer", "LoadLayer"}));
    for (const PanelCase& p : panelCases()) {
        engine::Node* panel = p.panel(h);
        EXPECT_STREQ(panel->className(), p.name);
        EXPECT_EQ(panel->getLocalZOrder(), 10);
        expectAt(panel, p.closed);
    }
    EXPECT_FALSE(panelOf<HeroLayer>(h, "HeroLayer")->hasHost());
}

TEST_F(HubTest, EnterSlidesThePanelInAndBackSlidesItOut) {
    for (const PanelCase& p : panelCases()) {
        SCOPED_TRACE(p.name);
        engine::installSettings(engine::makeMemoryStore());
        StartScene& h = startPastCover();
        engine::Node* panel = p.panel(h);
        for (int code : p.toCase) {
            tapSettled(code);
        }
        p.change();
        ASSERT_FALSE(p.shown(h));

        double opened = now();
        tap(key::kEnter);
        EXPECT_TRUE(flag(h, "mLayerMoving"));
        EXPECT_TRUE(h.hud().overlay->isVisible());  // at once
        runUntil(opened + 0.9);
        EXPECT_FALSE(flag(h, p.open));
        EXPECT_NE(panel->getPosition(), p.closed);
        EXPECT_NE(panel->getPosition(), engine::Vec2(0, 0));
        runUntil(opened + 1.05);
        EXPECT_TRUE(flag(h, p.open));
        expectAt(panel, {0, 0});
        EXPECT_TRUE(p.shown(h)) << "refreshed from the store once in";
        for (const PanelCase& other : panelCases()) {
            if (other.panel(h) != panel) {
                expectAt(other.panel(h), other.closed);
            }
        }
        // Keys are dropped until 1.5 s after the Enter.
        runUntil(opened + 1.45);
        EXPECT_TRUE(flag(h, "mLayerMoving"));
        tap(key::kBack);
        EXPECT_TRUE(flag(h, p.open));
        runUntil(opened + 1.55);
        EXPECT_FALSE(flag(h, "mLayerMoving"));
        int hubCase = caseIndex(h);

        double closed = now();
        tap(key::kBack);
        EXPECT_FALSE(flag(h, p.open));
        EXPECT_TRUE(flag(h, "mLayerMoving"));
        EXPECT_FALSE(h.hud().overlay->isVisible());  // at once
        runUntil(closed + 1.05);
        expectAt(panel, p.closed);
        runUntil(closed + 1.2);
        tap(key::kDpadUp);  // dropped
        EXPECT_EQ(caseIndex(h), hubCase);
        runUntil(closed + 1.3);
        EXPECT_FALSE(flag(h, "mLayerMoving"));
        tap(key::kDpadDown);
        EXPECT_NE(caseIndex(h), hubCase);
        EXPECT_FALSE(flag(h, "mExitBoxShown"));
    }
}

TEST_F(HubTest, AnOpenPanelTakesTheArrowsAndEnterInsteadOfTheHub) {
    StartScene& h = startPastCover();
    tapSettled(key::kDpadUp);
    tap(key::kEnter);
    runUntil(now() + 1.6);
    ASSERT_TRUE(flag(h, "mWeaponPanelOpen"));
    MainWeaponLayer& panel = *panelOf<MainWeaponLayer>(h, "MainWeaponLayer");
    int before = panel.mCaseIndex;
    tapSettled(key::kDpadRight);
    EXPECT_NE(panel.mCaseIndex, before);
    EXPECT_EQ(caseIndex(h), 1);
    tapSettled(key::kDpadLeft);
    tapSettled(key::kDpadDown);
    tapSettled(key::kDpadUp);
    EXPECT_EQ(caseIndex(h), 1);
    tapSettled(key::kEnter);
    EXPECT_TRUE(flag(h, "mWeaponPanelOpen"));
    EXPECT_EQ(runningClass(), "StartScene");  // not a battle, not a second slide
    EXPECT_FALSE(flag(h, "mLayerMoving"));
}

TEST_F(HubTest, BackClosesAPanelsOwnBoxBeforeThePanel) {
    struct BoxCase {
        int toCase;
        const char* open;  // its flag in the dump
        std::function<bool(StartScene&)> boxShown;
    };
    const std::vector<BoxCase> cases = {
        {key::kDpadLeft, "mHeroPanelOpen",
         [](StartScene& h) { return panelOf<HeroLayer>(h, "HeroLayer")->mBuyBoxShown; }},
        {key::kDpadRight, "mSkinPanelOpen",
         [](StartScene& h) { return panelOf<SkinLayer>(h, "SkinLayer")->mBuyBoxShown; }},
    };
    for (const BoxCase& c : cases) {
        engine::installSettings(engine::makeMemoryStore());
        StartScene& h = startPastCover();
        tapSettled(c.toCase);
        tap(key::kEnter);
        runUntil(now() + 1.6);
        ASSERT_TRUE(flag(h, c.open));
        tapSettled(key::kEnter);  // hero 0 is locked: the panel offers it
        ASSERT_TRUE(c.boxShown(h));
        tapSettled(key::kBack);
        EXPECT_FALSE(c.boxShown(h));
        EXPECT_TRUE(flag(h, c.open));
        EXPECT_FALSE(flag(h, "mLayerMoving"));
        EXPECT_TRUE(h.hud().overlay->isVisible());
        tap(key::kBack);
        EXPECT_FALSE(flag(h, c.open));
        EXPECT_TRUE(flag(h, "mLayerMoving"));
        runUntil(now() + 1.3);
        EXPECT_FALSE(flag(h, "mLayerMoving"));
    }
}

TEST_F(HubTest, TheGoToBuyButtonOpensTheHeroPanelAndRemovesTheBox) {
    StartScene& h = startPastCover();
    tapSettled(key::kBack);
    tapSettled(key::kDpadLeft);
    ASSERT_EQ(exitCursor(h), 0);
    double opened = now();
    tap(key::kEnter);
    EXPECT_FALSE(flag(h, "mExitBoxShown"));
    EXPECT_EQ(exitCursor(h), 1);
    for (const char* name : {"Translucent", "ExitBox", "GoToBuyBtn", "ExitBtn", "ExitCase"}) {
        EXPECT_EQ(h.getChildByName(name), nullptr) << name;
    }
    EXPECT_TRUE(flag(h, "mLayerMoving"));
    EXPECT_TRUE(h.hud().overlay->isVisible());
    runUntil(opened + 1.55);
    EXPECT_TRUE(flag(h, "mHeroPanelOpen"));
    EXPECT_FALSE(flag(h, "mLayerMoving"));
    expectAt(panelOf<HeroLayer>(h, "HeroLayer"), {0, 0});
    expectAt(panelOf<MainWeaponLayer>(h, "MainWeaponLayer"), {-1280, 0});
    expectAt(panelOf<SkinLayer>(h, "SkinLayer"), {1280, 0});
    EXPECT_EQ(caseIndex(h), 0);  // the hub's own selection did not move
    tap(key::kBack);
    runUntil(now() + 1.3);
    EXPECT_FALSE(flag(h, "mHeroPanelOpen"));
    EXPECT_FALSE(flag(h, "mExitBoxShown"));
    EXPECT_FALSE(h.hud().overlay->isVisible());
    expectAt(panelOf<HeroLayer>(h, "HeroLayer"), {0, 720});
    EXPECT_EQ(runningClass(), "StartScene");
}

TEST_F(HubTest, APanelKeepsItsStateBetweenOpenings) {
    StartScene& h = startPastCover();
    tapSettled(key::kDpadLeft);
    tap(key::kEnter);
    runUntil(now() + 1.6);
    HeroLayer* panel = panelOf<HeroLayer>(h, "HeroLayer");
    int hero = panel->mSelectHero;
    tapSettled(key::kDpadRight);
    int moved = panel->mSelectHero;
    ASSERT_NE(moved, hero);
    tap(key::kBack);
    runUntil(now() + 1.3);
    tap(key::kEnter);
    runUntil(now() + 1.6);
    ASSERT_TRUE(flag(h, "mHeroPanelOpen"));
    EXPECT_EQ(panelOf<HeroLayer>(h, "HeroLayer"), panel);
    EXPECT_EQ(h.getChildByName("HeroLayer"), panel);
    EXPECT_EQ(panel->mSelectHero, moved);
}

}  // namespace
}  // namespace hub_test
