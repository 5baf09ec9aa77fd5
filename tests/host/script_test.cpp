// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "hosts/headless/Options.h"
#include "hosts/headless/Script.h"

namespace {

constexpr double kStep = static_cast<float>(1.0f / 60);

TEST(Script, EventsInTimeOrderWithTapsNamesCodesAndAndroidKeys) {
    auto parsed = host::parseScript(
        "# wait out the cover\n"
        "\n"
        "6.0 tap BACK   # exit box\n"
        "5.7 press 164\n"
        "5.9 release ENTER\n"
        "7 tap android:8\n"
        "8 tap android:62\n",  // the space bar is not in the table: dropped
        kStep);
    ASSERT_EQ(parsed.error, "");
    struct E {
        double t;
        bool pressed;
        int code;
    };
    const E expected[] = {{5.7, true, 164},        {5.9, false, 164}, {6.0, true, 6},
                          {6.0 + kStep, false, 6}, {7, true, 77},     {7 + kStep, false, 77}};
    ASSERT_EQ(parsed.events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_DOUBLE_EQ(parsed.events[i].seconds, expected[i].t) << i;
        EXPECT_EQ(parsed.events[i].pressed, expected[i].pressed) << i;
        EXPECT_EQ(parsed.events[i].code, expected[i].code) << i;
    }
}

TEST(Script, LifecycleLinesTakeNoKeyAndKeepTheirPlaceInTime) {
    auto parsed = host::parseScript(
        "9 kill\n"
        "6 background   # the system takes the screen\n"
        "7.5 foreground\n"
        "6 tap ENTER\n",
        kStep);
    ASSERT_EQ(parsed.error, "");
    using A = host::ScriptAction;
    const std::pair<double, A> expected[] = {
        {6, A::Background}, {6, A::Key}, {6 + kStep, A::Key}, {7.5, A::Foreground}, {9, A::Kill}};
    ASSERT_EQ(parsed.events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_DOUBLE_EQ(parsed.events[i].seconds, expected[i].first) << i;
        EXPECT_EQ(parsed.events[i].action, expected[i].second) << i;
    }
}

struct BadScript {
    const char* text;
    const char* error;
};

class ScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameTheLineAndTheFault) {
    auto parsed = host::parseScript(GetParam().text, kStep);
    EXPECT_EQ(parsed.error, GetParam().error);
    EXPECT_TRUE(parsed.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(
        BadScript{"1 tap BACK\n2 hold BACK\n",
                  "script:2: unknown action 'hold' (press, release, tap, background, foreground or "
                  "kill)"},
        BadScript{"# c\n\n1.5 tap\n", "script:3: expected SECONDS ACTION KEY, got 2 words"},
        BadScript{"x tap BACK\n", "script:1: bad time 'x'"},
        BadScript{"-1 tap BACK\n", "script:1: bad time '-1'"},
        BadScript{"1 tap BACK\n1 tap SPACE\n", "script:2: unknown key 'SPACE'"},
        BadScript{"1 tap android:x\n", "script:1: bad Android key code 'x'"},
        BadScript{"1 tap 16a\n", "script:1: bad key code '16a'"},
        BadScript{"1 tap BACK extra\n", "script:1: expected SECONDS ACTION KEY, got 4 words"},
        BadScript{"1 kill BACK\n", "script:1: expected SECONDS kill, got 3 words"},
        BadScript{"-2 background\n", "script:1: bad time '-2'"},
        BadScript{"foreground\n", "script:1: expected SECONDS ACTION KEY, got 1 words"},
        BadScript{
            "\n\n \t\n1 tap BACK\r\n2 tap\x0b BACK\n3 hop BACK\n",
            "script:6: unknown action 'hop' (press, release, tap, background, foreground or kill)"},
        // A time that would never come kept the run going for ever.
        BadScript{"1e308 tap BACK\n", "script:1: time '1e308' is past the 864000 s a run may last"},
        BadScript{"864000.5 tap BACK\n",
                  "script:1: time '864000.5' is past the 864000 s a run may last"},
        BadScript{"nan tap BACK\n", "script:1: bad time 'nan'"},
        // Control bytes reached the terminal raw.
        BadScript{"1 tap \x1b[2J\x1b]0;owned\x07\n",
                  "script:1: unknown key '\\x1b[2J\\x1b]0;owned\\x07'"},
        BadScript{"1 \x08\x08press BACK\n",
                  "script:1: unknown action '\\x08\\x08press' (press, release, tap, background, "
                  "foreground or kill)"},
        BadScript{"1\x7f tap BACK\n", "script:1: bad time '1\\x7f'"},
        BadScript{"1 tap android:\x1b\n", "script:1: bad Android key code '\\x1b'"},
        BadScript{"1 tap 1\x9b"
                  "2J\n",
                  "script:1: bad key code '1\\x9b2J'"},
        BadScript{"1 tap a\\x1b\n", "script:1: unknown key 'a\\\\x1b'"},
        BadScript{"1 tap \xe4\xb8\xad\n", "script:1: unknown key '\\xe4\\xb8\\xad'"}));

TEST(Script, AnEventAtTheLastAllowedTimeAndALastLineWithoutANewline) {
    auto parsed = host::parseScript("864000 press BACK\n5 tap ENTER", kStep);
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.events.size(), 3u);
    EXPECT_EQ(parsed.events[0].line, 2);
    EXPECT_EQ(parsed.events[2].seconds, 864000);
    EXPECT_EQ(parsed.events[2].line, 1);
}

struct BadArgs {
    std::vector<std::string> args;
    const char* error;
};

class OptionErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(OptionErrors, AreReported) {
    EXPECT_EQ(host::parseOptions(GetParam().args).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionErrors,
    ::testing::Values(
        BadArgs{{"--scene", "shop"}, "--scene must be title, hub or battle, not 'shop'"},
        BadArgs{{"--seed"}, "--seed needs a value"},
        BadArgs{{"--seed", "-3"}, "--seed needs a whole number from 0 to 4294967295, not '-3'"},
        BadArgs{{"--now", "2026-02-31T10:00:00"},
                "--now needs YYYY-MM-DDTHH:MM:SS from 1970 to 9999, not '2026-02-31T10:00:00'"},
        BadArgs{{"--now", "0000-06-01T10:00:00"},
                "--now needs YYYY-MM-DDTHH:MM:SS from 1970 to 9999, not '0000-06-01T10:00:00'"},
        BadArgs{{"--now", "-001-06-01T10:00:00"},
                "--now needs YYYY-MM-DDTHH:MM:SS from 1970 to 9999, not '-001-06-01T10:00:00'"},
        BadArgs{{"--now", "1969-12-30T10:00:00"},
                "--now needs YYYY-MM-DDTHH:MM:SS from 1970 to 9999, not '1969-12-30T10:00:00'"},
        BadArgs{{"--now", "+999-06-01T10:00:00"},
                "--now needs YYYY-MM-DDTHH:MM:SS from 1970 to 9999, not '+999-06-01T10:00:00'"},
        BadArgs{{"--dump-at", "soon"},
                "--dump-at needs seconds from 0 to 864000 or 'end', not 'soon'"},
        BadArgs{{"--dump-at", "1e308"},
                "--dump-at needs seconds from 0 to 864000 or 'end', not '1e308'"},
        BadArgs{{"--run-for", "1e308"},
                "--run-for needs seconds from 0 to 864000 (10 days), not '1e308'"},
        BadArgs{{"--run-for", "864001"},
                "--run-for needs seconds from 0 to 864000 (10 days), not '864001'"},
        BadArgs{{"--screenshot-at", "1e308=a.png"},
                "--screenshot-at needs SECONDS=FILE.png, not '1e308=a.png'"},
        BadArgs{{"--now", "2039-02-29T10:00:00"},
                "--now needs YYYY-MM-DDTHH:MM:SS from 1970 to 9999, not '2039-02-29T10:00:00'"},
        BadArgs{{"--now", "2026-12-14T-1:00:00"},
                "--now needs YYYY-MM-DDTHH:MM:SS from 1970 to 9999, not '2026-12-14T-1:00:00'"},
        BadArgs{{"--window", "800"}, "--window needs WxH (64 to 16384 each), not '800'"},
        BadArgs{{"--screenshot-at", "3"}, "--screenshot-at needs SECONDS=FILE.png, not '3'"},
        BadArgs{{"--frobnicate"}, "unknown argument '--frobnicate'"}));

TEST(Options, TheLimitsThemselvesAreAccepted) {
    auto r = host::parseOptions(
        {"--run-for", "864000", "--dump-at", "864000", "--now", "9999-12-31T23:59:59"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.runFor, 864000);
    EXPECT_TRUE(host::parseLocalTime("1970-01-02T00:00:00"));
}

TEST(Options, GoodCommandLine) {
    auto r = host::parseOptions({"--headless", "--scene", "battle", "--seed", "7", "--dump-at", "6",
                                 "--dump-at", "end", "--window", "1920x1080", "--now",
                                 "2026-12-23T10:00:00"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.scene, "battle");
    EXPECT_EQ(r.options.seed, 7u);
    ASSERT_EQ(r.options.dumps.size(), 2u);
    EXPECT_DOUBLE_EQ(r.options.dumps[0].seconds, 6);
    EXPECT_TRUE(r.options.dumps[1].atEnd);
    EXPECT_EQ(r.options.windowWidth, 1920);
    EXPECT_EQ(r.options.windowHeight, 1080);
}

TEST(Options, NowIsLocalCalendarSecondsAlsoPast2038) {
    EXPECT_EQ(host::parseLocalTime("1970-01-01T00:00:00"), 0);
    EXPECT_EQ(host::parseLocalTime("2038-01-19T03:14:08"), 2147483648LL);
    EXPECT_EQ(host::parseLocalTime("2040-02-29T10:00:00"), 2214122400LL);
    EXPECT_EQ(host::parseLocalTime("2040-12-31T23:59:60"),
              host::parseLocalTime("2041-01-01T00:00:00"))
        << "a leap second counts into the next minute";
}

}  // namespace
