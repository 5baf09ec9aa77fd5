// SPDX-License-Identifier: MIT
#include <string>

#include "engine/res/CsbFile.h"
#include "fuzz/Targets.h"

namespace fuzz {

int csb(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    std::string error;
    auto file = engine::CsbFile::parse(std::string(reinterpret_cast<const char*>(data), size),
                                       "fuzz.csb", error);
    // A file is either read or refused with a reason.
    if (!file == error.empty()) {
        __builtin_trap();
    }
    return 0;
}

}  // namespace fuzz
