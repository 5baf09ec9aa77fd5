// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "fuzz/Targets.h"

namespace fuzz {

const std::filesystem::path& saveFolder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = (base / "tavenor-fuzz-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return dir;
}

void emptySaveFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder(), ec)) {
        std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace fuzz
