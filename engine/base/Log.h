// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

// Receives each log call as one formatted line (no trailing newline).
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view line)>;

// Replaces the process-wide sink; an empty sink restores the default (stderr).
void setLogSink(LogSink sink);

// printf-style debug log under the default tag "tavenor".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf-style log with an explicit level and tag (for example the start hook's "main").
void logTagged(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

const char* logLevelName(LogLevel level);

}  // namespace engine
