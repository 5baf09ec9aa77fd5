// SPDX-License-Identifier: MIT
// Frames come from the choreographer: one game step a vsync at 60 Hz, whichever callback the
// system has and wherever its clock stands.
#include "tests/android/glue/GlueFixture.h"

namespace glue_test {
namespace {

struct ClockCase {
    const char* name;
    bool has64;    // API 29 and later
    int longBits;  // the ABI's long: 32 on armeabi-v7a
    int64_t start;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameClock : public Glue, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FrameClock, OneStepAVsyncAcrossTheClocksWraps) {
    const ClockCase& c = GetParam();
    ndk_double::offerFrameCallback64(c.has64);
    ndk_double::choreographer().longBits = c.longBits;
    now = c.start;
    launch();
    vsyncs(1);  // the first frame after the start has no time before it
    uint64_t before = frames();
    vsyncs(300);
    EXPECT_EQ(frames() - before, 300u);
    EXPECT_EQ(ndk_double::choreographer().posts64 > 0, c.has64);
    EXPECT_EQ(ndk_double::choreographer().posts32 > 0, !c.has64);
}

constexpr int64_t k2to31 = int64_t{1} << 31;
constexpr int64_t k2to32 = int64_t{1} << 32;

INSTANTIATE_TEST_SUITE_P(
    Glue, FrameClock,
    ::testing::Values(ClockCase{"api29_64bit_callback", true, 32, k2to32 - 150 * kVsync},
                      ClockCase{"api24_32bit_long_across_2to31", false, 32, k2to31 - 150 * kVsync},
                      ClockCase{"api24_32bit_long_across_2to32", false, 32, k2to32 - 150 * kVsync},
                      ClockCase{"api24_64bit_long", false, 64, 5 * k2to32}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glue_test
