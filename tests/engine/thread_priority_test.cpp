// SPDX-License-Identifier: MIT
// A background thread that gives way runs below the main thread and does not preempt the
// thread that wakes it, and the main thread keeps its own priority.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "engine/base/ThreadPriority.h"

namespace {

struct Priority {
    int policy;
    int nice;
};

Priority ofThisThread() {
    return {sched_getscheduler(0), getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()))};
}

TEST(ThreadPriorityTest, OnlyTheThreadThatGivesWayIsLowered) {
    const Priority main = ofThisThread();
    Priority worker{};
    std::thread([&] {
        engine::giveWayToTheMainThread();
        worker = ofThisThread();
    }).join();
    EXPECT_EQ(worker.policy, SCHED_BATCH);
    EXPECT_EQ(worker.nice, main.nice + 10 > 19 ? 19 : main.nice + 10);
    const Priority after = ofThisThread();
    EXPECT_EQ(after.policy, main.policy);
    EXPECT_EQ(after.nice, main.nice);
}

}  // namespace
