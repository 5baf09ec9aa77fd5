// SPDX-License-Identifier: MIT
// The text decoder over whole strings: every sequence that is not the shortest encoding of
// a scalar value comes out as U+FFFD for each byte it skips, and nothing is read past the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Utf8.h"

namespace {

constexpr char32_t kBad = U'\uFFFD';

std::u32string decode(std::string_view text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();) {
        const size_t before = pos;
        out += engine::nextCodePoint(text, pos);
        if (pos <= before || pos > text.size()) {
            ADD_FAILURE() << "position went from " << before << " to " << pos;
            break;
        }
    }
    return out;
}

struct Case {
    const char* what;
    std::string bytes;
    std::u32string decoded;
};

const std::vector<Case> kCases = {
    {"ascii", "A z", U"A z"},
    {"a zero byte", std::string("\0", 1), std::u32string(1, U'\0')},
    {"two bytes", "\xC3\xA9", U"\u00E9"},
    {"three bytes", "\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"smallest of two bytes", "\xC2\x80", U"\u0080"},
    {"largest of two bytes", "\xDF\xBF", U"\u07FF"},
    {"smallest of three bytes", "\xE0\xA0\x80", U"\u0800"},
    {"just below the surrogates", "\xED\x9F\xBF", U"\uD7FF"},
    {"just above the surrogates", "\xEE\x80\x80", U"\uE000"},
    {"largest of three bytes", "\xEF\xBF\xBF", U"\uFFFF"},
    {"smallest of four bytes", "\xF0\x90\x80\x80", U"\U00010000"},
    {"largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    // Malformed: a byte that starts nothing, or a lead without its continuations.
    {"lone continuation",
     "\x80"
     "A",
     {kBad, U'A'}},
    {"byte FE", "\xFE", {kBad}},
    {"byte FF",
     "\xFF"
     "A",
     {kBad, U'A'}},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", std::u32string(5, kBad)},
    {"continuation replaced by ascii",
     "\xC3"
     "A",
     {kBad, U'A'}},
    {"second continuation missing",
     "\xE4\xB8"
     "A",
     {kBad, kBad, U'A'}},
    // Truncated at the end of the text.
    {"two-byte cut", "A\xC3", {U'A', kBad}},
    {"three-byte cut", "\xE4\xB8", {kBad, kBad}},
    {"four-byte cut", "\xF0\x9F\x98", {kBad, kBad, kBad}},
    // Overlong: a value written with more bytes than it needs.
    {"overlong zero", "\xC0\x80", {kBad, kBad}},
    {"overlong ascii", "\xC1\xBF", {kBad, kBad}},
    {"overlong in three bytes", "\xE0\x9F\xBF", std::u32string(3, kBad)},
    {"overlong slash in three bytes", "\xE0\x80\xAF", std::u32string(3, kBad)},
    {"overlong in four bytes", "\xF0\x8F\xBF\xBF", std::u32string(4, kBad)},
    // Surrogates are no scalar values.
    {"first surrogate", "\xED\xA0\x80", std::u32string(3, kBad)},
    {"last surrogate", "\xED\xBF\xBF", std::u32string(3, kBad)},
    {"surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", std::u32string(6, kBad)},
    // Past the last code point.
    {"just past the last", "\xF4\x90\x80\x80", std::u32string(4, kBad)},
    {"lead F5", "\xF5\x80\x80\x80", std::u32string(4, kBad)},
    {"lead F7", "\xF7\xBF\xBF\xBF", std::u32string(4, kBad)},
    // A bad sequence costs only its own bytes: the text after it reads as written.
    {"recovers after a bad sequence", "\xC0\x80\xE4\xB8\xAD", {kBad, kBad, U'\u4E2D'}},
};

TEST(Utf8, DecodesEachCase) {
    for (const Case& c : kCases) {
        // A copy of its own, so that a read past the end is the sanitiser's to catch.
        const std::vector<char> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(decode({bytes.data(), bytes.size()}), c.decoded) << c.what;
    }
}

}  // namespace
