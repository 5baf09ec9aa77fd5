// SPDX-License-Identifier: MIT
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace engine {
namespace {

std::string fromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// $HOME, else the user's own entry; empty when neither names an absolute folder. A relative
// home would put the save in whatever folder the game was started from.
std::filesystem::path homeDir() {
    std::filesystem::path home = fromEnv("HOME");
    if (home.is_absolute()) {
        return home;
    }
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        std::filesystem::path entry = pw->pw_dir;
        if (entry.is_absolute()) {
            return entry;
        }
    }
    return {};
}

}  // namespace

std::string defaultStorePath() {
    std::filesystem::path path = fromEnv("TAVENOR_STORE");
    if (path.empty()) {
        // Relative values are to be ignored, as for every XDG variable.
        std::filesystem::path data = fromEnv("XDG_DATA_HOME");
        if (data.empty() || data.is_relative()) {
            std::filesystem::path home = homeDir();
            if (home.empty()) {
                return "";
            }
            data = home / ".local" / "share";
        }
        path = data / "tavenor" / "save.db";
    }
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            logTagged(LogLevel::Error, "store", "cannot create folder %s: %s",
                      path.parent_path().c_str(), ec.message().c_str());
        }
    }
    return path.string();
}

}  // namespace engine
