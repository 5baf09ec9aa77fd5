// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"

namespace storetest {

namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return mPath; }
    std::string file(const std::string& name) const { return (mPath / name).string(); }

  private:
    fs::path mPath;
};

struct LogLine {
    engine::LogLevel level;
    std::string tag;
    std::string text;
};

// Collects the log lines written while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& lines() const { return mLines; }

  private:
    std::vector<LogLine> mLines;
};
// Whether the store logged, while `log` lived, a line that holds `text`.
bool logged(const LogCapture& log, const std::string& text);

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
// Runs SQL on a database file through the sqlite3 command-line program.
void runSql(const std::string& path, const std::string& sql);
// Runs `work` on the store at `path` in a child process that is killed with SIGKILL as soon
// as its writer has copied the writes into the file's log, so nothing closes or checkpoints
// the store.
void writeThenDie(const std::string& path, const std::function<void(engine::SettingsStore&)>& work);
// Names in `dir` that start with `prefix`, sorted.
std::vector<std::string> namesStartingWith(const fs::path& dir, const std::string& prefix);
// Runs `work` in a child process whose user has no power over file permissions (root drops
// to nobody, after `dir` is handed over to it), and returns what `work` returned, or a line
// saying how the child failed.
std::string runUnprivileged(const fs::path& dir, const std::function<std::string()>& work);

}  // namespace storetest
