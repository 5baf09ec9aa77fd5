// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// A requested dump time; `end` dumps after the last frame.
struct DumpRequest {
    double seconds = 0;
    bool atEnd = false;
};

struct ScreenshotRequest {
    double seconds = 0;
    std::string file;
};

// The command line of `tavenor`.
struct Options {
    bool headless = false;
    std::string scene;  // empty: the normal launch (title first)
    std::string store;  // empty: $TAVENOR_STORE or the default location
    std::string assets;
    std::optional<unsigned> seed;
    std::optional<std::string> now;  // YYYY-MM-DDTHH:MM:SS, local time
    std::string script;              // a file, or "-" for stdin
    std::optional<double> runFor;
    std::vector<DumpRequest> dumps;
    std::string dumpFile;
    std::string logFile;
    std::vector<ScreenshotRequest> screenshots;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    bool mute = false;
    bool stats = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

// The game time a run may reach, 10 days: no time on the command line or in a script keeps
// a run going for ever.
inline constexpr double kMaxGameSeconds = 10 * 24 * 3600;

ParseResult parseOptions(const std::vector<std::string>& args);
// The command's synopsis, and the whole --help text (which the man page is made from).
const char* usage();
const char* help();

// "YYYY-MM-DDTHH:MM:SS" as local time, years 1970 to 9999, or nothing when malformed.
std::optional<long long> parseLocalTime(const std::string& text);

}  // namespace host
