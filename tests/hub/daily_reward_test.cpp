// SPDX-License-Identifier: MIT
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "engine/nodes/Label.h"
#include "hub/HubFixture.h"

namespace hub_test {
namespace {

int dayLines(const std::vector<std::string>& lines, int day) {
    std::string want = "当前日期:" + std::to_string(day);
    return static_cast<int>(std::count(lines.begin(), lines.end(), want));
}

TEST_F(HubTest, ArrivalResetsTheFirstGoldAndGivesTheGiftWhenTheDayOfTheMonthChanged) {
    struct Case {
        const char* what;
        bool enteredBefore;
        std::optional<int> gold;  // stored before the arrival
        std::optional<int> day;
        engine::LocalSeconds now;
        int goldAfter;
        int dayAfter;
    };
    const std::vector<Case> cases = {
        {"fresh installation", false, std::nullopt, std::nullopt, localTime(2026, 12, 14), 3000,
         14},
        {"gold won before the first hub visit is reset", false, 999, std::nullopt,
         localTime(2026, 12, 14), 3000, 14},
        {"same day again", true, 500, 14, localTime(2026, 12, 14, 22), 500, 14},
        {"the next day", true, 500, 14, localTime(2026, 12, 15, 8), 3500, 15},
        {"the same day of a later month", true, 500, 14, localTime(2027, 1, 14), 500, 14},
        {"the clock set back", true, 500, 20, localTime(2026, 12, 14), 3500, 14},
        {"never given before", true, 0, std::nullopt, localTime(2026, 12, 31), 3000, 31},
        {"the gift stops at the int maximum", true, INT_MAX - 1000, 14, localTime(2026, 12, 15),
         INT_MAX, 15},
        {"past 2038, a leap day", true, 500, 28, localTime(2040, 2, 29), 3500, 29},
        {"past the 32-bit unsigned range", true, 500, 6, localTime(2106, 2, 7, 6, 30), 3500, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::installSettings(engine::makeMemoryStore());
        logLines.clear();
        if (c.enteredBefore) {
            save::setFirstEnter(0);
        }
        if (c.gold) {
            save::setGold(*c.gold);
        }
        if (c.day) {
            save::setNowDay(*c.day);
        }
        wallClock = c.now;
        startHub();
        frames(1);
        EXPECT_EQ(save::gold(0), c.goldAfter);
        EXPECT_EQ(save::nowDay(), c.dayAfter);
        EXPECT_EQ(save::firstEnter(), 0);
        EXPECT_EQ(dayLines(logLines, c.dayAfter), 1) << "today is the day stored after";
    }
}

TEST_F(HubTest, ASecondArrivalOnTheSameDayGivesNothingButLogsTheDayAgain) {
    startPastCover();
    EXPECT_EQ(save::gold(0), 3000);
    save::setGold(3100);  // a battle won 100
    StartScene& second = startPastCover();
    EXPECT_EQ(save::gold(0), 3100);
    frames(1);
    EXPECT_EQ(second.hud().goldLabel->getString(), "3100");
    EXPECT_EQ(dayLines(logLines, 14), 2);
}

TEST_F(HubTest, PlayingPastMidnightWaitsForTheNextArrival) {
    wallClock = localTime(2026, 12, 14, 23, 59);
    startPastCover();
    ASSERT_EQ(save::gold(0), 3000);
    wallClock = localTime(2026, 12, 15, 0, 1);
    runUntil(now() + 5);
    EXPECT_EQ(save::gold(0), 3000);
    EXPECT_EQ(save::nowDay(), 14);
    startPastCover();
    EXPECT_EQ(save::gold(0), 6000);
    EXPECT_EQ(save::nowDay(), 15);
    EXPECT_EQ(dayLines(logLines, 15), 1);
}

TEST_F(HubTest, OwnedHeroesAreReadOnArrival) {
    own({1, 4});
    hub = StartScene::createScene();
    StartScene& first = *hub;
    EXPECT_EQ(heroState(first), (std::array<bool, 6>{false, false, false, false, false, false}))
        << "read when the hub enters the stage, not when it is built";
    engine::director().runWithScene(hub);
    EXPECT_EQ(heroState(first), (std::array<bool, 6>{false, true, false, false, true, false}));
    own({5});
    frames(10);
    EXPECT_FALSE(heroState(first)[5]);
    StartScene& second = startHub();
    frames(1);
    EXPECT_EQ(heroState(second), (std::array<bool, 6>{false, true, false, false, true, true}));
}

}  // namespace
}  // namespace hub_test
