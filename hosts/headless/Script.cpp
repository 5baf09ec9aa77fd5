// SPDX-License-Identifier: MIT
#include "hosts/headless/Script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

#include "engine/base/Number.h"
#include "engine/input/AndroidKeys.h"
#include "engine/input/KeyCode.h"
#include "hosts/headless/Options.h"

namespace host {
namespace {

// The system's lifecycle events, which take no key.
std::optional<ScriptAction> lifecycleAction(std::string_view word) {
    if (word == "background") {
        return ScriptAction::Background;
    }
    if (word == "foreground") {
        return ScriptAction::Foreground;
    }
    if (word == "kill") {
        return ScriptAction::Kill;
    }
    return std::nullopt;
}

bool parseInt(std::string_view s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// A word of the script as a message may show it: control bytes and anything outside printable
// ASCII written as \xNN, so that a bad line cannot drive the terminal it is reported on.
std::string shown(std::string_view word) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (char ch : word) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += ch;
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// The delivered code for KEY; false with a reason when it is not a key. `dropped` is set for
// an Android code the table does not hold.
bool parseKey(std::string_view word, int& code, bool& dropped, std::string& why) {
    dropped = false;
    constexpr std::string_view kAndroid = "android:";
    if (word.substr(0, kAndroid.size()) == kAndroid) {
        int android = 0;
        if (!parseInt(word.substr(kAndroid.size()), android)) {
            why = "bad Android key code '" + shown(word.substr(kAndroid.size())) + "'";
            return false;
        }
        auto delivered = engine::translateAndroidKey(android);
        if (!delivered) {
            dropped = true;
            return true;
        }
        code = *delivered;
        return true;
    }
    if (!word.empty() && word[0] >= '0' && word[0] <= '9') {
        if (!parseInt(word, code) || code < 0) {
            why = "bad key code '" + shown(word) + "'";
            return false;
        }
        return true;
    }
    for (const auto& k : engine::kKeyNames) {
        if (word == k.name) {
            code = k.code;
            return true;
        }
    }
    why = "unknown key '" + shown(word) + "'";
    return false;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

ScriptParse parseScript(const std::string& text, double frameSeconds) {
    ScriptParse out;
    long long lineNo = 0;
    auto fail = [&](const std::string& why) {
        out.events.clear();
        out.error = "script:" + std::to_string(lineNo) + ": " + why;
        return out;
    };
    // One pass over the text with views into it: a line costs only its own bytes.
    const std::string_view all(text);
    for (size_t pos = 0; pos < all.size();) {
        size_t nl = all.find('\n', pos);
        size_t end = nl == std::string_view::npos ? all.size() : nl;
        std::string_view line = all.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        line = line.substr(0, line.find('#'));
        std::string_view w[3];
        size_t words = 0;
        for (size_t i = 0; i < line.size();) {
            if (isSpace(line[i])) {
                ++i;
                continue;
            }
            size_t start = i;
            while (i < line.size() && !isSpace(line[i])) {
                ++i;
            }
            if (words < std::size(w)) {
                w[words] = line.substr(start, i - start);
            }
            ++words;
        }
        if (words == 0) {
            continue;
        }
        const std::optional<ScriptAction> lifecycle =
            words >= 2 ? lifecycleAction(w[1]) : std::nullopt;
        if (words != (lifecycle ? 2u : 3u)) {
            return fail("expected SECONDS " +
                        (lifecycle ? std::string(w[1]) : std::string("ACTION KEY")) + ", got " +
                        std::to_string(words) + " words");
        }
        auto time = engine::parseNumber(w[0]);
        if (!time || *time < 0) {
            return fail("bad time '" + shown(w[0]) + "'");
        }
        if (*time > kMaxGameSeconds) {
            return fail("time '" + shown(w[0]) + "' is past the " +
                        std::to_string(static_cast<long>(kMaxGameSeconds)) + " s a run may last");
        }
        double t = *time;
        int lineOfEvent = static_cast<int>(std::min<long long>(lineNo, INT_MAX));
        if (lifecycle) {
            out.events.push_back({t, true, 0, lineOfEvent, *lifecycle});
            continue;
        }
        const std::string_view action = w[1];
        if (action != "press" && action != "release" && action != "tap") {
            return fail("unknown action '" + shown(action) +
                        "' (press, release, tap, background, foreground or kill)");
        }
        int code = 0;
        bool dropped = false;
        std::string why;
        if (!parseKey(w[2], code, dropped, why)) {
            return fail(why);
        }
        if (dropped) {
            continue;
        }
        if (action == "press" || action == "tap") {
            out.events.push_back({t, true, code, lineOfEvent});
        }
        if (action == "release") {
            out.events.push_back({t, false, code, lineOfEvent});
        } else if (action == "tap") {
            out.events.push_back({t + frameSeconds, false, code, lineOfEvent});
        }
    }
    std::stable_sort(
        out.events.begin(), out.events.end(),
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.seconds < b.seconds; });
    return out;
}

}  // namespace host
