// SPDX-License-Identifier: MIT
// The glue test's program: the tests, or the child a kill test starts and kills.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/android/glue/KillChild.h"

int main(int argc, char** argv) {
    if (const char* dir = std::getenv(glue_test::kKillChildVariable)) {
        return glue_test::playThenWaitForTheKill(dir);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
