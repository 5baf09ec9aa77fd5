// SPDX-License-Identifier: MIT
#include <string>
#include <string_view>

#include "engine/res/BMFont.h"
#include "engine/res/ImageInfo.h"
#include "fuzz/Targets.h"

namespace fuzz {

int fnt(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto font =
        engine::BMFont::parse(text, TAVENOR_SOURCE_DIR "/tests/resources/fixtures/fuzz.fnt", error);
    if (!font == error.empty()) {
        __builtin_trap();
    }
    if (font) {
        // Every glyph the font took is usable: lay out a line of all of them.
        auto size = font->measure(text.substr(0, 256));
        (void)size;
    }
    return 0;
}

}  // namespace fuzz
