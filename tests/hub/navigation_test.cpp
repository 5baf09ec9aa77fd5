// SPDX-License-Identifier: MIT
#include <vector>

#include "common/EditorTree.h"
#include "engine/director/Transition.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Label.h"
#include "hub/HubCases.h"
#include "hub/HubFixture.h"

namespace hub_test {
namespace {

const engine::Timeline* doorTimeline(const StartScene& h, int tag) {
    return editor::timelineOf(h.getChildByTag(tag));
}

// The selected case shows one of its two blink pictures, the others their normal one.
void expectSelected(const StartScene& h, int selected) {
    for (int i = 0; i < 4; ++i) {
        const hub::CaseLook& c = hub::kCases[i];
        std::string pic(h.getChild<engine::Sprite>(c.name)->getImageName());
        if (i == selected) {
            EXPECT_TRUE(pic == c.phase0 || pic == c.phase1) << c.name << " " << pic;
        } else {
            EXPECT_EQ(pic, c.normal) << c.name;
        }
    }
}

TEST_F(HubTest, ChildrenFollowTheLayoutInTheirAddingOrder) {
    StartScene& h = startHub();
    struct Row {
        std::string what;  // image or editor file
        int z;
        float x, y;
        bool visible;
    };
    const std::vector<Row> rows = {
        {"startscene/startbg.png", 0, 640, 360, true},
        {"men4/men4.csb", 1, 640, 360, true},
        {"men3/men3.csb", 1, 640, 360, false},
        {"men1/men1.csb", 1, 640, 360, false},
        {"men2/men2.csb", 1, 640, 360, false},
        {"startscene/goldplate.png", 1, 1158, 685, true},  // under the counter, ours
        {"Label", 1, 1175, 685, true},
        {"maruk/maruk.csb", 2, -440, 360, true},
        {"dapai/dapai.csb", 2, 640, 360, true},
        {"kivo/kivo.csb", 2, 540, 110, true},
        {"startscene/gametip_2.png", 3, 640, 90, true},
        {"startscene/mainweapontip_1.png", 3, 640, 540, true},
        {"startscene/herotip_1.png", 3, 150, 540, true},
        {"startscene/skintip_1.png", 3, 1110, 540, true},
        {"translucent.png", 10, 640, 360, false},
    };
    std::vector<Row> seen;
    for (const auto& c : h.getChildren()) {
        std::string what = c->className();
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get())) {
            what = s->getImageName();
        } else if (auto* t = dynamic_cast<engine::EditorNode*>(c.get())) {
            what = t->getSource();
        }
        if (what == "HeroLayer" || what == "MainWeaponLayer" || what == "SkinLayer" ||
            what == "LoadLayer") {
            continue;  // the full-screen layers have tests of their own
        }
        seen.push_back(
            {what, c->getLocalZOrder(), c->getPositionX(), c->getPositionY(), c->isVisible()});
    }
    ASSERT_EQ(seen.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(seen[i].what, rows[i].what) << i;
        EXPECT_EQ(seen[i].z, rows[i].z) << rows[i].what;
        EXPECT_FLOAT_EQ(seen[i].x, rows[i].x) << rows[i].what;
        EXPECT_FLOAT_EQ(seen[i].y, rows[i].y) << rows[i].what;
        EXPECT_EQ(seen[i].visible, rows[i].visible) << rows[i].what;
    }
    for (int tag = 1; tag <= 4; ++tag) {
        EXPECT_NE(doorTimeline(h, tag), nullptr) << tag;
    }
    for (const char* figure : {"maruk/maruk.csb", "dapai/dapai.csb", "kivo/kivo.csb"}) {
        bool found = false;
        for (const auto& c : h.getChildren()) {
            auto* t = dynamic_cast<engine::EditorNode*>(c.get());
            if (t && t->getSource() == figure) {
                found = true;
                const engine::Timeline* tl = editor::timelineOf(t);
                ASSERT_NE(tl, nullptr);
                EXPECT_EQ(tl->getAnimationName(), "D1");
                EXPECT_TRUE(tl->isLooping());
            }
        }
        EXPECT_TRUE(found) << figure;
    }
    auto* cover = h.getChildByName("LoadLayer");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getLocalZOrder(), 20);
    const engine::Label& gold = *h.hud().goldLabel;
    EXPECT_EQ(gold.getFontName(), "Arial");
    EXPECT_FLOAT_EQ(gold.getFontSize(), 30);  // larger than the layout's 20, to read from the sofa
    EXPECT_EQ(gold.getTextColor().r, 255);
    EXPECT_EQ(gold.getTextColor().g, 0);
    EXPECT_EQ(gold.getTextColor().b, 0);
    EXPECT_EQ(gold.getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(gold.getVerticalAlignment(), engine::TextVAlignment::Top);
}

TEST_F(HubTest, CoverShowsTheOldGoldAndDropsKeysThenTheGameCaseIsSelected) {
    StartScene& h = startHub();
    frames(1);
    EXPECT_TRUE(flag(h, "mLoading"));
    EXPECT_EQ(h.hud().goldLabel->getString(), "200");  // fresh installation, before the gift shows
    runUntil(1.0);
    tap(key::kDpadLeft);
    tap(key::kBack);
    runUntil(1.9);
    EXPECT_EQ(h.hud().goldLabel->getString(), "200");
    EXPECT_FLOAT_EQ(h.hud().bricks->getPositionX(), -440);  // the update does nothing yet
    // The cover ends at 2 s; the first frame after it shows the hub as built.
    while (flag(h, "mLoading") && now() < 3) {
        frames(1);
    }
    ASSERT_FALSE(flag(h, "mLoading"));
    EXPECT_EQ(h.getChildByName("LoadLayer"), nullptr);
    frames(1);
    EXPECT_EQ(h.hud().goldLabel->getString(), "3000");
    EXPECT_EQ(caseIndex(h), 0);
    EXPECT_FALSE(flag(h, "mExitBoxShown"));
    EXPECT_EQ(picture("GameTip"), "startscene/gametip_2.png");
    expectSelected(h, 0);
    EXPECT_TRUE(h.getChildByTag(1)->isVisible());
    EXPECT_TRUE(doorTimeline(h, 1)->isLooping());
    EXPECT_EQ(doorTimeline(h, 1)->getAnimationName(), "D1");
    for (int tag = 2; tag <= 4; ++tag) {
        EXPECT_FALSE(h.getChildByTag(tag)->isVisible()) << tag;
        EXPECT_FALSE(doorTimeline(h, tag)->isPlaying()) << tag;
    }
    // The latch was never taken: the first key after the cover acts at once.
    EXPECT_TRUE(flag(h, "mClickState"));
    tap(key::kDpadLeft);
    EXPECT_EQ(caseIndex(h), 2);
}

TEST_F(HubTest, ArrowsMoveTheSelectionAlongTheCaseRoutes) {
    struct Step {
        int direction;  // 0 up, 1 down, 2 left, 3 right
        int expected;
    };
    // From the game case each time.
    const std::vector<std::vector<Step>> walks = {
        {{0, 1}, {0, 0}, {0, 1}, {0, 0}},
        {{1, 1}, {1, 0}},
        {{2, 2}, {2, 3}, {2, 1}, {2, 2}, {2, 3}},
        {{2, 2}, {3, 1}, {3, 3}, {3, 2}},
        {{2, 2}, {0, 0}, {3, 3}, {1, 0}, {3, 3}, {0, 0}},
        {{0, 1}, {2, 2}, {1, 0}},
    };
    const int dpad[] = {key::kDpadUp, key::kDpadDown, key::kDpadLeft, key::kDpadRight};
    const int keyboard[] = {key::kUpArrow, key::kDownArrow, key::kLeftArrow, key::kRightArrow};
    for (const int* codes : {dpad, keyboard}) {
        for (const auto& walk : walks) {
            StartScene& h = startPastCover();  // a new arrival starts on the game case
            for (const Step& s : walk) {
                tapSettled(codes[s.direction]);
                EXPECT_EQ(caseIndex(h), s.expected) << codes[s.direction];
                expectSelected(h, s.expected);
            }
        }
    }
}

TEST_F(HubTest, TheSelectedCaseOpensItsDoorAndOnlyTheGameDoorLoops) {
    StartScene& h = startPastCover();
    struct Row {
        int code;
        int tag;
        bool loops;
    };
    for (const Row& r : std::vector<Row>{{key::kDpadLeft, 3, false},
                                         {key::kDpadLeft, 4, false},
                                         {key::kDpadLeft, 2, false},
                                         {key::kDpadDown, 1, true}}) {
        tapSettled(r.code);
        for (int tag = 1; tag <= 4; ++tag) {
            EXPECT_EQ(h.getChildByTag(tag)->isVisible(), tag == r.tag) << tag;
        }
        const engine::Timeline* t = doorTimeline(h, r.tag);
        EXPECT_EQ(t->getAnimationName(), "D1");
        EXPECT_EQ(t->isLooping(), r.loops) << r.tag;
    }
}

TEST_F(HubTest, TheRiderDriftsLeftAndWrapsBelowMinus700) {
    StartScene& h = startPastCover();
    float x = h.hud().bricks->getPositionX();
    EXPECT_FLOAT_EQ(x, -440);  // the update has not run yet
    frames(10);
    EXPECT_FLOAT_EQ(h.hud().bricks->getPositionX(), x - 10);
    frames(250);  // one unit a frame, all the way to the wrap
    EXPECT_FLOAT_EQ(h.hud().bricks->getPositionX(), -700);
    frames(1);
    EXPECT_FLOAT_EQ(h.hud().bricks->getPositionX(), -701);
    frames(1);
    EXPECT_FLOAT_EQ(h.hud().bricks->getPositionX(), 700);
    frames(1);
    EXPECT_FLOAT_EQ(h.hud().bricks->getPositionX(), 699);
    EXPECT_FLOAT_EQ(h.hud().bricks->getPositionY(), 360);
}

TEST_F(HubTest, GoldCounterFollowsTheStoreEveryFrame) {
    StartScene& h = startPastCover();
    save::setGold(1234);
    frames(1);
    EXPECT_EQ(h.hud().goldLabel->getString(), "1234");
}

// The battle stores its gold when it leaves the stage, after the hub was built: the counter
// shows it once the cover is gone.
TEST_F(HubTest, ArrivingFromABattleShowsTheGoldTheBattleStoredOnItsWayOut) {
    save::setFirstEnter(0);
    save::setNowDay(14);
    save::setGold(500);
    battle = GameScene::createScene();
    engine::director().runWithScene(battle);
    runUntil(5.6);
    battle_test::BattleRig::setGold(*battle, 1234);
    tapSettled(key::kBack);
    tap(key::kEnter);  // the exit box's exit button
    frames(1);
    auto* h = dynamic_cast<StartScene*>(engine::director().getRunningScene());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->hud().goldLabel->getString(), "500");  // read when it was built
    EXPECT_EQ(save::gold(0), 1234);
    runUntil(now() + 2.1);
    ASSERT_FALSE(flag(*h, "mLoading"));
    EXPECT_EQ(h->hud().goldLabel->getString(), "1234");
}

TEST_F(HubTest, KeyLatchDropsASecondKeyForAQuarterSecond) {
    StartScene& h = startPastCover();
    double first = now();
    tap(key::kDpadLeft);  // hero
    EXPECT_FALSE(flag(h, "mClickState"));
    runUntil(first + 0.1);
    tap(key::kDpadLeft);  // dropped
    EXPECT_EQ(caseIndex(h), 2);
    runUntil(first + 0.3);
    EXPECT_TRUE(flag(h, "mClickState"));
    tap(key::kDpadLeft);
    EXPECT_EQ(caseIndex(h), 3);
    // Held keys act once, on release.
    engine::director().queueKey(key::kDpadLeft, true);
    settle();
    EXPECT_EQ(caseIndex(h), 3);
    engine::director().queueKey(key::kDpadLeft, false);
    frames(1);
    EXPECT_EQ(caseIndex(h), 1);
}

TEST_F(HubTest, KeysTheHubDoesNotKnowNeitherActNorTakeTheLatch) {
    StartScene& h = startPastCover();
    for (int code : {key::kDigit1, key::kMenu, key::kPlay, key::kReturn}) {
        tap(code);
        EXPECT_TRUE(flag(h, "mClickState")) << code;
    }
    EXPECT_EQ(caseIndex(h), 0);
    EXPECT_FALSE(flag(h, "mExitBoxShown"));
    EXPECT_EQ(runningClass(), "StartScene");
    tap(key::kDpadUp);
    EXPECT_EQ(caseIndex(h), 1);
}

TEST_F(HubTest, EnterOnTheGameCaseStartsABattleThroughOneSecondOfSplitColumns) {
    StartScene& h = startPastCover();
    std::weak_ptr<StartScene> weak = hub;
    tap(key::kEnter);
    EXPECT_TRUE(flag(h, "mLayerMoving"));
    EXPECT_FALSE(h.hud().overlay->isVisible());
    frames(1);
    auto* t = engine::director().getTransition();
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->effectName(), "split-columns");
    EXPECT_DOUBLE_EQ(t->getDuration(), 1.0);
    EXPECT_EQ(runningClass(), "GameScene");
    EXPECT_EQ(t->getOutScene(), &h);
    // Keys during the transition reach nobody.
    tap(key::kBack);
    tap(key::kDpadLeft);
    EXPECT_FALSE(flag(h, "mExitBoxShown"));
    EXPECT_EQ(caseIndex(h), 0);
    hub.reset();
    runUntil(now() + 1.0);
    EXPECT_EQ(engine::director().getTransition(), nullptr);
    EXPECT_EQ(runningClass(), "GameScene");
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace hub_test
