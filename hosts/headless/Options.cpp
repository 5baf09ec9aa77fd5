// SPDX-License-Identifier: MIT
#include "hosts/headless/Options.h"

#include <charconv>
#include <cstdio>

#include "engine/base/Number.h"
#include "engine/clock/CivilTime.h"

namespace host {
namespace {

std::optional<double> parseSeconds(const std::string& s) {
    auto v = engine::parseNumber(s);
    if (!v || *v < 0 || *v > kMaxGameSeconds) {
        return std::nullopt;
    }
    return v;
}

template <class T>
std::optional<T> parseWhole(const std::string& s) {
    T v{};
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

}  // namespace

extern const char kHelpText[];  // hosts/headless/help.txt, built into the binary

const char* help() {
    return kHelpText;
}

const char* usage() {
    // The synopsis is the help text's first block.
    static const std::string synopsis = [] {
        std::string all = kHelpText;
        return all.substr(0, all.find("\n\n") + 1);
    }();
    return synopsis.c_str();
}

std::optional<long long> parseLocalTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int consumed = 0;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &consumed) != 6 ||
        consumed != 19) {
        return std::nullopt;
    }
    // 31 February and the like are refused; a leap second (:60) counts into the next minute.
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > engine::daysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 60) {
        return std::nullopt;
    }
    return engine::secondsFromCivil({year, month, day, hour, minute, second});
}

namespace {

// The options without a value; false when `a` is none of them.
bool setFlag(const std::string& a, Options& o) {
    for (const auto& [name, flag] : {std::pair{"--headless", &Options::headless},
                                     {"--fullscreen", &Options::fullscreen},
                                     {"--mute", &Options::mute},
                                     {"--stats", &Options::stats},
                                     {"--help", &Options::help},
                                     {"-h", &Options::help},
                                     {"--version", &Options::version}}) {
        if (a == name) {
            o.*flag = true;
            return true;
        }
    }
    return false;
}

// The options that take their value as it is: a file or folder.
constexpr std::pair<const char*, std::string Options::*> kTextOptions[] = {
    {"--store", &Options::store},      {"--assets", &Options::assets},
    {"--script", &Options::script},    {"--dump-file", &Options::dumpFile},
    {"--log-file", &Options::logFile},
};

// The options whose value is checked.
constexpr const char* kCheckedOptions[] = {"--scene",   "--seed",          "--now",   "--run-for",
                                           "--dump-at", "--screenshot-at", "--window"};

bool takesValue(const std::string& a) {
    for (const auto& [name, member] : kTextOptions) {
        if (a == name) {
            return true;
        }
    }
    for (const char* name : kCheckedOptions) {
        if (a == name) {
            return true;
        }
    }
    return false;
}

// Sets the option `a` from its value: empty, or what is wrong with the value.
std::string setValue(const std::string& a, const std::string& v, Options& o) {
    for (const auto& [name, member] : kTextOptions) {
        if (a == name) {
            o.*member = v;
            return {};
        }
    }
    if (a == "--scene") {
        if (v != "title" && v != "hub" && v != "battle") {
            return "--scene must be title, hub or battle, not '" + v + "'";
        }
        o.scene = v;
    } else if (a == "--seed") {
        auto n = parseWhole<unsigned>(v);
        if (!n) {
            return "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        }
        o.seed = *n;
    } else if (a == "--now") {
        if (!parseLocalTime(v)) {
            return "--now needs YYYY-MM-DDTHH:MM:SS from 1970 to 9999, not '" + v + "'";
        }
        o.now = v;
    } else if (a == "--run-for") {
        auto s = parseSeconds(v);
        if (!s) {
            return "--run-for needs seconds from 0 to 864000 (10 days), not '" + v + "'";
        }
        o.runFor = *s;
    } else if (a == "--dump-at") {
        if (v == "end") {
            o.dumps.push_back({0, true});
        } else if (auto s = parseSeconds(v)) {
            o.dumps.push_back({*s, false});
        } else {
            return "--dump-at needs seconds from 0 to 864000 or 'end', not '" + v + "'";
        }
    } else if (a == "--screenshot-at") {
        auto eq = v.find('=');
        auto s = eq == std::string::npos ? std::nullopt : parseSeconds(v.substr(0, eq));
        if (!s || eq + 1 >= v.size()) {
            return "--screenshot-at needs SECONDS=FILE.png, not '" + v + "'";
        }
        o.screenshots.push_back({*s, v.substr(eq + 1)});
    } else if (a == "--window") {
        auto x = v.find('x');
        auto w = x == std::string::npos ? std::nullopt : parseWhole<int>(v.substr(0, x));
        auto h = x == std::string::npos ? std::nullopt : parseWhole<int>(v.substr(x + 1));
        if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) {
            return "--window needs WxH (64 to 16384 each), not '" + v + "'";
        }
        o.windowWidth = *w;
        o.windowHeight = *h;
    }
    return {};
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    auto fail = [&](std::string message) {
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (setFlag(a, r.options)) {
            continue;
        }
        if (!takesValue(a)) {
            return fail("unknown argument '" + a + "'");
        }
        if (i + 1 >= args.size()) {
            return fail(a + " needs a value");
        }
        if (std::string error = setValue(a, args[++i], r.options); !error.empty()) {
            return fail(error);
        }
    }
    return r;
}

}  // namespace host
