#include "hosts/headless/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>

#include "engine/base/Number.h"
#include "engine/input/AndroidKeys.h"
#include "engine/input/KeyCode.h"

namespace host {
namespace {

// The system's lifecycle events, which take no key.
std::optional<ScriptAction> lifecycleAction(const std::string& word) {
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

bool parseInt(const std::string& s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// The delivered code for KEY; false with a reason when it is not a key. `dropped` is set for
// an Android code the table does not hold.
bool parseKey(const std::string& word, int& code, bool& dropped, std::string& why) {
    dropped = false;
    if (word.rfind("android:", 0) == 0) {
        int android = 0;
        if (!parseInt(word.substr(8), android)) {
            why = "bad Android key code '" + word.substr(8) + "'";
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
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
        if (!parseInt(word, code) || code < 0) {
            why = "bad key code '" + word + "'";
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
    why = "unknown key '" + word + "'";
    return false;
}

}  // namespace

ScriptParse parseScript(const std::string& text, double frameSeconds) {
    ScriptParse out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        out.events.clear();
        out.error = "script:" + std::to_string(lineNo) + ": " + why;
        return out;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) {
            raw.erase(hash);
        }
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) {
            w.push_back(s);
        }
        if (w.empty()) {
            continue;
        }
        const std::optional<ScriptAction> lifecycle =
            w.size() >= 2 ? lifecycleAction(w[1]) : std::nullopt;
        if (w.size() != (lifecycle ? 2u : 3u)) {
            return fail("expected SECONDS " + (lifecycle ? w[1] : "ACTION KEY") + ", got " +
                        std::to_string(w.size()) + " words");
        }
        auto time = engine::parseNumber(w[0]);
        if (!time || *time < 0) {
            return fail("bad time '" + w[0] + "'");
        }
        double t = *time;
        if (lifecycle) {
            out.events.push_back({t, true, 0, lineNo, *lifecycle});
            continue;
        }
        if (w[1] != "press" && w[1] != "release" && w[1] != "tap") {
            return fail("unknown action '" + w[1] +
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
        if (w[1] == "press" || w[1] == "tap") {
            out.events.push_back({t, true, code, lineNo});
        }
        if (w[1] == "release") {
            out.events.push_back({t, false, code, lineNo});
        } else if (w[1] == "tap") {
            out.events.push_back({t + frameSeconds, false, code, lineNo});
        }
    }
    std::stable_sort(
        out.events.begin(), out.events.end(),
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.seconds < b.seconds; });
    return out;
}

}  // namespace host
