// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/clock/CivilTime.h"

namespace {

using engine::CivilTime;

struct Known {
    CivilTime civil;
    std::int64_t seconds;  // checked against the C library on a 64-bit machine
};

// Around the epoch, the 32-bit signed and unsigned limits and the century leap rules.
const Known kKnown[] = {
    {{1970, 1, 1, 0, 0, 0}, 0},
    {{1969, 12, 31, 23, 59, 59}, -1},
    {{1900, 3, 1, 0, 0, 0}, -2203891200},
    {{1, 1, 1, 0, 0, 0}, -62135596800},
    {{2000, 2, 29, 0, 0, 0}, 951782400},
    {{2038, 1, 19, 3, 14, 8}, 2147483648},
    {{2040, 2, 29, 23, 59, 59}, 2214172799},
    {{2100, 3, 1, 0, 0, 0}, 4107542400},
    {{2106, 2, 7, 6, 28, 16}, 4294967296},
    {{2400, 2, 29, 12, 0, 0}, 13574606400},
};

TEST(CivilTime, KnownDatesBothWays) {
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.seconds);
        EXPECT_EQ(engine::secondsFromCivil(k.civil), k.seconds);
        CivilTime back = engine::civilFromSeconds(k.seconds);
        EXPECT_EQ(back.year, k.civil.year);
        EXPECT_EQ(back.month, k.civil.month);
        EXPECT_EQ(back.day, k.civil.day);
        EXPECT_EQ(back.hour, k.civil.hour);
        EXPECT_EQ(back.minute, k.civil.minute);
        EXPECT_EQ(back.second, k.civil.second);
    }
}

TEST(CivilTime, EveryDayFrom1900To2500FollowsTheDayBefore) {
    std::int64_t year = 1900;
    int month = 1, day = 1;
    for (std::int64_t days = engine::daysFromCivil(1900, 1, 1);
         days <= engine::daysFromCivil(2500, 12, 31); ++days) {
        ASSERT_EQ(engine::daysFromCivil(year, month, day), days)
            << year << "-" << month << "-" << day;
        CivilTime t = engine::civilFromSeconds(days * 86400 + 43200);
        ASSERT_EQ(t.year, year);
        ASSERT_EQ(t.month, month);
        ASSERT_EQ(t.day, day);
        if (++day > engine::daysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

TEST(CivilTime, MonthLengthsAndLeapYears) {
    EXPECT_EQ(engine::daysInMonth(2026, 2), 28);
    EXPECT_EQ(engine::daysInMonth(2040, 2), 29);
    EXPECT_EQ(engine::daysInMonth(1900, 2), 28);  // a century
    EXPECT_EQ(engine::daysInMonth(2000, 2), 29);  // a fourth century
    EXPECT_EQ(engine::daysInMonth(2026, 4), 30);
    EXPECT_EQ(engine::daysInMonth(2026, 12), 31);
    EXPECT_EQ(engine::daysInMonth(2026, 13), 0);
}

}  // namespace
