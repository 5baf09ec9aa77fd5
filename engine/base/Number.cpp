// SPDX-License-Identifier: MIT
#include "engine/base/Number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace engine {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;

// The correctly rounded value of text the grammar already accepted. The classic locale makes
// the library read '.' as the decimal point whatever the process's locale says.
std::optional<double> convertSlowly(std::string_view text) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (in.fail()) {
        return std::nullopt;  // out of range
    }
    return v;
}

}  // namespace

std::optional<double> parseNumber(std::string_view s) {
    size_t i = 0;
    bool negative = i < s.size() && s[i] == '-';
    if (negative) {
        ++i;
    }
    std::uint64_t mantissa = 0;
    int significant = 0;
    long exponent = 0;  // of the last digit kept in mantissa
    bool anyDigit = false, exact = true;
    auto digit = [&](char c, bool fraction) {
        anyDigit = true;
        if (mantissa == 0 && c == '0') {
            exponent -= fraction ? 1 : 0;
        } else if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            ++significant;
            exponent -= fraction ? 1 : 0;
        } else {
            exact = false;  // digits beyond what 64 bits hold: the slow path reads them
            exponent += fraction ? 0 : 1;
        }
    };
    for (; i < s.size() && isDigit(s[i]); ++i) {
        digit(s[i], false);
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            digit(s[i], true);
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
            ++i;
        }
        if (i >= s.size() || !isDigit(s[i])) {
            return std::nullopt;
        }
        long written = 0;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            written = std::min(written * 10 + (s[i] - '0'), 100000L);  // far past any double
        }
        exponent += negativeExponent ? -written : written;
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    if (mantissa == 0) {
        return negative ? -0.0 : 0.0;
    }
    // One exactly representable product or quotient rounds correctly by itself.
    if (exact && mantissa <= kExactMantissa && exponent >= -22 && exponent <= 22) {
        double v = static_cast<double>(mantissa);
        v = exponent < 0 ? v / kExactPowers[-exponent] : v * kExactPowers[exponent];
        return negative ? -v : v;
    }
    // Below the smallest normal double one C++ library flags a range error and another does
    // not: refuse those everywhere so that a file reads the same on every build.
    auto v = convertSlowly(s);
    if (!v || !std::isfinite(*v) || std::fabs(*v) < std::numeric_limits<double>::min()) {
        return std::nullopt;
    }
    return v;
}

}  // namespace engine
