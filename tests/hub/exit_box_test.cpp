// SPDX-License-Identifier: MIT
#include <map>
#include <vector>

#include "hub/HubFixture.h"

namespace hub_test {
namespace {

constexpr const char* kBoxNodes[] = {"Translucent", "ExitBox", "GoToBuyBtn", "ExitBtn", "ExitCase"};

// Each box node exists once, however often the box was opened and closed.
void expectNoStrayCopies(const StartScene& h) {
    for (const char* name : kBoxNodes) {
        int n = 0;
        for (const auto& c : h.getChildren()) {
            n += c->getName() == name;
        }
        EXPECT_EQ(n, 1) << name;
    }
}

TEST_F(HubTest, BackLeavesForTheTitleOnlyWhenHeroesZeroToFourAreOwned) {
    struct Case {
        std::vector<int> owned;
        bool toTitle;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2, 3, 4}, true},
        {{0, 1, 2, 3, 4, 5}, true},
        {{0, 1, 2, 3, 5}, false},
        {{1, 2, 3, 4, 5}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.owned));
        engine::installSettings(engine::makeMemoryStore());
        for (int i : c.owned) {
            save::setHeroOwned(i, true);
        }
        StartScene& h = startPastCover();
        tap(key::kBack);
        frames(1);
        if (c.toTitle) {
            EXPECT_EQ(runningClass(), "GameLoadScene");
            EXPECT_EQ(engine::director().getTransition(), nullptr);
        } else {
            EXPECT_EQ(runningClass(), "StartScene");
            EXPECT_TRUE(flag(h, "mExitBoxShown"));
        }
    }
}

TEST_F(HubTest, TheBoxShowsTheOnlyMissingHeroWithTheExitButtonSelected) {
    own({0, 1, 3, 4, 5});
    StartScene& h = startPastCover();
    tapSettled(key::kBack);
    ASSERT_TRUE(flag(h, "mExitBoxShown"));
    EXPECT_EQ(value<std::vector<int>>(h, "mExitHeroList"), std::vector<int>{2});
    EXPECT_EQ(picture("ExitBox"), "exitbox_2.png");
    EXPECT_EQ(exitCursor(h), 1);
    struct Place {
        const char* name;
        float x, y;
    };
    for (const Place& p :
         {Place{"Translucent", 640, 360}, Place{"ExitBox", 485, 360}, Place{"GoToBuyBtn", 595, 230},
          Place{"ExitBtn", 755, 230}, Place{"ExitCase", 755, 230}}) {
        engine::Node* n = h.getChildByName(p.name);
        ASSERT_NE(n, nullptr) << p.name;
        EXPECT_EQ(n->getLocalZOrder(), 100) << p.name;
        EXPECT_FLOAT_EQ(n->getPositionX(), p.x) << p.name;
        EXPECT_FLOAT_EQ(n->getPositionY(), p.y) << p.name;
    }
    // Added in this order, so the frame is drawn over the buttons.
    std::vector<std::string> order;
    for (const auto& c : h.getChildren()) {
        if (c->getLocalZOrder() == 100) {
            order.push_back(c->getName());
        }
    }
    EXPECT_EQ(order, std::vector<std::string>(std::begin(kBoxNodes), std::end(kBoxNodes)));

    // The box owns the arrows: the hub's selection stays.
    tapSettled(key::kDpadLeft);
    EXPECT_EQ(exitCursor(h), 0);
    EXPECT_FLOAT_EQ(h.getChildByName("ExitCase")->getPositionX(), 595);
    EXPECT_FLOAT_EQ(h.getChildByName("ExitCase")->getPositionY(), 230);
    tapSettled(key::kRightArrow);
    EXPECT_EQ(exitCursor(h), 1);
    EXPECT_FLOAT_EQ(h.getChildByName("ExitCase")->getPositionX(), 755);
    tapSettled(key::kDpadLeft);
    tapSettled(key::kDpadLeft);
    EXPECT_EQ(exitCursor(h), 1);
    EXPECT_EQ(caseIndex(h), 0);
    expectNoStrayCopies(h);
}

TEST_F(HubTest, ThePictureIsDrawnAmongTheMissingHeroesWithEqualChance) {
    own({0, 1, 2, 4});
    StartScene& h = startPastCover();
    std::map<std::string, int> seen;
    for (int i = 0; i < 80; ++i) {
        tapSettled(key::kBack);
        ASSERT_TRUE(flag(h, "mExitBoxShown"));
        EXPECT_EQ(value<std::vector<int>>(h, "mExitHeroList"), (std::vector<int>{3, 5}));
        ++seen[picture("ExitBox")];
        tapSettled(key::kBack);
        ASSERT_FALSE(flag(h, "mExitBoxShown"));
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GE(seen["exitbox_3.png"], 25);
    EXPECT_GE(seen["exitbox_5.png"], 25);
}

TEST_F(HubTest, OnlyTheSelectedButtonAndTheFrameBlink) {
    StartScene& h = startPastCover();
    settle();
    // The counter kept counting while the box was closed: the first step comes in the very
    // frame that opens the box.
    int blink = number(h, "mExitBlink");
    tap(key::kBack);
    ASSERT_TRUE(flag(h, "mExitBoxShown"));
    EXPECT_NE(number(h, "mExitBlink"), blink);
    EXPECT_EQ(number(h, "mExitBlinkCounter"), 0);
    settle();
    struct Look {
        int cursor;
        const char* exitOn;
        const char* buyOn;
    };
    for (const Look& look : {Look{1, "exitbtn_3.png", "gotobuybtn.png"},
                             Look{0, "exitbtn_2.png", "gotobuybtn_1.png"}}) {
        if (exitCursor(h) != look.cursor) {
            tap(key::kDpadRight);
        }
        ASSERT_EQ(exitCursor(h), look.cursor);
        std::vector<int> steps;
        int last = number(h, "mExitBlink");
        for (int i = 0; i < 50; ++i) {
            frames(1);
            bool on = number(h, "mExitBlink") == 1;
            EXPECT_EQ(picture("ExitCase"), on ? "exitcase_1.png" : "exitcase.png");
            EXPECT_EQ(picture("ExitBtn"), on ? look.exitOn : "exitbtn_2.png");
            EXPECT_EQ(picture("GoToBuyBtn"), on ? look.buyOn : "gotobuybtn.png");
            if (number(h, "mExitBlink") != last) {
                last = number(h, "mExitBlink");
                steps.push_back(i);
            }
        }
        ASSERT_GE(steps.size(), 4u);
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i] - steps[i - 1], 10);
        }
    }
}

TEST_F(HubTest, UpAndDownInTheBoxDoNothingButTakeTheLatch) {
    StartScene& h = startPastCover();
    tapSettled(key::kBack);
    tap(key::kDpadUp);
    EXPECT_FALSE(flag(h, "mClickState"));
    tap(key::kDpadLeft);  // dropped by the latch
    EXPECT_EQ(exitCursor(h), 1);
    settle();
    tap(key::kDownArrow);
    settle();
    EXPECT_TRUE(flag(h, "mExitBoxShown"));
    EXPECT_EQ(caseIndex(h), 0);
    EXPECT_EQ(exitCursor(h), 1);
    tap(key::kDpadLeft);
    EXPECT_EQ(exitCursor(h), 0);
}

TEST_F(HubTest, BackClosesTheBoxAndTheNextBackBuildsItAnew) {
    StartScene& h = startPastCover();
    tapSettled(key::kBack);
    tapSettled(key::kDpadLeft);
    ASSERT_EQ(exitCursor(h), 0);
    tapSettled(key::kBack);
    EXPECT_FALSE(flag(h, "mExitBoxShown"));
    EXPECT_EQ(exitCursor(h), 1);
    for (const char* name : kBoxNodes) {
        EXPECT_EQ(h.getChildByName(name), nullptr) << name;
    }
    tapSettled(key::kBack);
    ASSERT_TRUE(flag(h, "mExitBoxShown"));
    EXPECT_EQ(exitCursor(h), 1);
    EXPECT_FLOAT_EQ(h.getChildByName("ExitCase")->getPositionX(), 755);
    expectNoStrayCopies(h);
}

TEST_F(HubTest, EnterOnTheExitButtonLeavesForTheTitle) {
    StartScene& h = startPastCover();
    tapSettled(key::kBack);
    ASSERT_TRUE(flag(h, "mExitBoxShown"));
    tap(key::kEnter);
    frames(1);
    EXPECT_EQ(runningClass(), "GameLoadScene");
    EXPECT_EQ(engine::director().getTransition(), nullptr);
}

TEST_F(HubTest, AHeroGainedDuringTheVisitIsStillOfferedUntilTheNextArrival) {
    own({0, 1, 3, 4});
    StartScene& h = startPastCover();
    tapSettled(key::kBack);
    ASSERT_EQ(value<std::vector<int>>(h, "mExitHeroList"), (std::vector<int>{2, 5}));
    tapSettled(key::kBack);
    save::setHeroOwned(2, true);
    tapSettled(key::kBack);
    EXPECT_TRUE(flag(h, "mExitBoxShown"));  // not the title: the flags are the arrival's
    EXPECT_EQ(value<std::vector<int>>(h, "mExitHeroList"), (std::vector<int>{2, 5}));
    EXPECT_FALSE(heroState(h)[2]);
}

}  // namespace
}  // namespace hub_test
