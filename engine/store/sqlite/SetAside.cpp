// SPDX-License-Identifier: MIT
#include "engine/store/sqlite/SetAside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace engine::sqlite {
namespace {

bool present(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

SetAsideClock& clock() {
    static SetAsideClock current;
    return current;
}

}  // namespace

void setSetAsideClock(SetAsideClock source) {
    clock() = std::move(source);
}

std::string utcStamp(std::chrono::system_clock::time_point when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string setAsideName(const std::string& path, const std::string& stamp) {
    const std::string base = path + ".corrupt-" + stamp;
    // Bounded: a folder whose entries cannot be looked at would otherwise never give a name.
    for (int n = 1; n <= kSetAsideTries; ++n) {
        std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        if (!present(name) && !present(name + "-wal") && !present(name + "-shm")) {
            return name;
        }
    }
    return {};
}

bool setAside(const std::string& path, std::string& target, std::string& why) {
    const auto now = clock() ? clock()() : std::chrono::system_clock::now();
    target = setAsideName(path, utcStamp(now));
    if (target.empty()) {
        why = "no free name to set " + path + " aside";
        return false;
    }
    // The log goes first: a log left behind would be replayed into, or deleted by, the
    // fresh database, while a database left behind is only checked again next time.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::string from = path + suffix;
        if (!present(from)) {
            continue;
        }
        std::string to = target + suffix;
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            why = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

}  // namespace engine::sqlite
