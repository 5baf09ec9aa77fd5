// SPDX-License-Identifier: MIT
// Callbacks in orders the system is not meant to send, or sends on some boxes: the game
// neither crashes nor leaks, and runs when the activity is in front at the end.
#include "tests/android/glue/GlueFixture.h"

namespace glue_test {
namespace {

struct OrderCase {
    const char* name;
    std::function<void(ActivityDouble&)> orders;
    bool runs;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class Orders : public Glue, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Orders, NeitherCrashNorLeak) {
    ActivityDouble& a = make();
    GetParam().orders(a);
    vsyncs(1);
    uint64_t before = frames();
    vsyncs(5);
    EXPECT_EQ(frames() - before, GetParam().runs ? 5u : 0u);
    EXPECT_FALSE(a.finishAsked());
}

void open(ActivityDouble& a) {
    a.start();
    a.resume();
    a.inputQueueCreated();
    a.windowCreated(kWidth, kHeight);
    a.focus(true);
}

INSTANTIATE_TEST_SUITE_P(Glue, Orders,
                         ::testing::Values(OrderCase{"pause_before_the_window",
                                                     [](ActivityDouble& a) {
                                                         a.start();
                                                         a.pause();
                                                         a.resume();
                                                         a.windowCreated(kWidth, kHeight);
                                                         a.focus(true);
                                                     },
                                                     true},
                                           OrderCase{"the_window_made_twice",
                                                     [](ActivityDouble& a) {
                                                         open(a);
                                                         a.windowCreated(1920, 1080);
                                                     },
                                                     true},
                                           OrderCase{"resume_twice",
                                                     [](ActivityDouble& a) {
                                                         open(a);
                                                         a.resume();
                                                     },
                                                     true},
                                           OrderCase{"focus_before_the_window",
                                                     [](ActivityDouble& a) {
                                                         a.start();
                                                         a.resume();
                                                         a.focus(true);
                                                         a.windowCreated(kWidth, kHeight);
                                                     },
                                                     true},
                                           OrderCase{"destroy_without_pause",
                                                     [](ActivityDouble& a) {
                                                         open(a);
                                                         a.destroy();
                                                     },
                                                     false},
                                           OrderCase{"events_after_destroy",
                                                     [](ActivityDouble& a) {
                                                         open(a);
                                                         a.destroy();
                                                         a.start();
                                                         a.resume();
                                                         a.windowCreated(kWidth, kHeight);
                                                         a.windowResized(1920, 1080);
                                                         a.contentRectChanged(1920, 1080);
                                                         a.focus(true);
                                                         a.key(kBack);
                                                         a.configurationChanged();
                                                         a.lowMemory();
                                                         a.pause();
                                                         a.windowDestroyed();
                                                         a.inputQueueDestroyed();
                                                         a.stop();
                                                         a.destroy();
                                                     },
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glue_test
