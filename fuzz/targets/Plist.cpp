// SPDX-License-Identifier: MIT
#include <string>
#include <string_view>

#include "engine/res/SpriteFrameCache.h"
#include "fuzz/Targets.h"

namespace fuzz {

int plist(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::SpriteFrameCache::parseText(
        text, "fuzz.plist", TAVENOR_SOURCE_DIR "/tests/resources/fixtures/fuzz.plist");
    if (parsed.frames.empty() == parsed.error.empty()) {
        __builtin_trap();
    }
    return 0;
}

}  // namespace fuzz
