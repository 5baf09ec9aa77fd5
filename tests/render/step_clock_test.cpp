// SPDX-License-Identifier: MIT
// Real time into fixed simulation steps.
#include <gtest/gtest.h>

#include "hosts/desktop/StepClock.h"

namespace {

constexpr double kStep = 1.0 / 60;

TEST(StepClock, RunsWholeStepsAndCarriesTheRest) {
    desktop::StepClock clock(kStep, 5);
    EXPECT_EQ(clock.advance(kStep * 0.5), 0);
    EXPECT_EQ(clock.advance(kStep * 0.75), 1);  // 1.25 steps owed
    EXPECT_NEAR(clock.debt(), kStep * 0.25, 1e-12);
    EXPECT_EQ(clock.advance(kStep * 1.75), 2);
    EXPECT_NEAR(clock.debt(), 0, 1e-9);
    // A display at 60 Hz gets one step per frame over a long run.
    int total = 0;
    for (int i = 0; i < 600; ++i) {
        total += clock.advance(kStep);
    }
    EXPECT_EQ(total, 600);
}

TEST(StepClock, AStallIsNotMadeUpBeyondTheCap) {
    desktop::StepClock clock(kStep, 5);
    EXPECT_EQ(clock.advance(2.0), 5);
    EXPECT_NEAR(clock.debt(), 0, 1e-9);
    EXPECT_EQ(clock.advance(kStep), 1);
}

TEST(StepClock, TimeInTheBackgroundIsForgotten) {
    desktop::StepClock clock(kStep, 5);
    clock.advance(kStep * 0.9);
    clock.reset();
    EXPECT_EQ(clock.advance(kStep * 0.5), 0);
    EXPECT_EQ(clock.advance(-1.0), 0);  // a clock that went backwards owes nothing
}

}  // namespace
