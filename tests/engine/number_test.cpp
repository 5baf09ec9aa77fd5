// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include <unistd.h>

#include "engine/base/Number.h"

namespace {

using engine::parseNumber;

struct Good {
    const char* text;
    double value;
};

TEST(Number, ReadsEveryFormTheFilesUse) {
    const Good cases[] = {
        {"0", 0.0},
        {"7", 7.0},
        {"-3", -3.0},
        {"5.7", 5.7},
        {"0.1", 0.1},
        {"5.", 5.0},
        {".25", 0.25},
        {"-0.0166666675", -0.0166666675},
        {"1e3", 1000.0},
        {"2.5E-3", 2.5e-3},
        {"1e+2", 100.0},
        {"000012.500", 12.5},
        {"864000", 864000.0},
        {"9007199254740993", 9007199254740993.0},  // past 2^53: rounds like the compiler
        {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
        {"1e-300", 1e-300},
        {"0e99999999999", 0.0},
        {"0.000000000000000000000000000001", 1e-30},
    };
    for (const auto& c : cases) {
        auto v = parseNumber(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    EXPECT_TRUE(std::signbit(*parseNumber("-0")));
}

TEST(Number, RefusesMalformedAndNonFiniteText) {
    const char* bad[] = {"",       "-",      ".",   "-.",   "+1",    " 1",     "1 ",
                         "1\n",    "1e",     "1e+", "e5",   "1.2.3", "1,5",    "0x10",
                         "inf",    "-inf",   "nan", "NaN",  "1e400", "-1e400", "1e309",
                         "1e-400", "4e-320", "--1", "1e5x", "1d",    "١"};
    for (const char* text : bad) {
        EXPECT_FALSE(parseNumber(text)) << '"' << text << '"';
    }
    EXPECT_FALSE(
        parseNumber(std::string_view("1\0"
                                     "2",
                                     3)));
}

// Every double printed with all its digits, and shorter decimals, read back to what the C
// library's strtod gives in the C locale.
TEST(Number, AgreesWithTheCLibraryOnRandomValues) {
    std::mt19937_64 random(20261224);
    char text[64];
    for (int i = 0; i < 200000; ++i) {
        double v;
        if (i % 2 == 0) {
            std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isnormal(v)) {
                continue;
            }
            std::snprintf(text, sizeof text, "%.*g", 1 + static_cast<int>(random() % 17), v);
        } else {
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 8),
                          static_cast<double>(random() % 100000000) / 1000.0);
        }
        double expected = std::strtod(text, nullptr);
        auto got = parseNumber(text);
        if (std::fabs(expected) < std::numeric_limits<double>::min() || !std::isfinite(expected)) {
            ASSERT_FALSE(got) << text;  // rounded out of the normal range
            continue;
        }
        ASSERT_TRUE(got) << text;
        ASSERT_EQ(*got, expected) << text;
    }
}

// A locale whose decimal point is a comma does not change what a file says.
TEST(Number, IgnoresTheProcessLocale) {
    auto dir =
        std::filesystem::temp_directory_path() / ("tavenor-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string make =
        "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "localedef or the de_DE source (package locales) is missing";
    }
    setenv("LOCPATH", dir.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    auto shortValue = parseNumber("5.75");
    auto longValue = parseNumber("3.14159265358979323846264338327950288");
    auto comma = parseNumber("5,75");
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(shortValue);
    EXPECT_EQ(*shortValue, 5.75);
    ASSERT_TRUE(longValue);
    EXPECT_EQ(*longValue, 3.14159265358979323846264338327950288);
    EXPECT_FALSE(comma);
}

}  // namespace
