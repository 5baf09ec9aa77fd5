// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Decodes the code point of a UTF-8 text at pos and moves pos past it. A malformed or cut
// sequence yields U+FFFD and skips one byte, so a bad text still measures and draws; so does
// one that is longer than its value needs, a surrogate or a value past U+10FFFF, which are
// no characters and would let one text be written in several ways.
inline char32_t nextCodePoint(std::string_view text, size_t& pos) {
    auto lead = static_cast<std::uint8_t>(text[pos]);
    size_t extra = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead >> 5) == 0x6) {
        extra = 1;
    } else if ((lead >> 4) == 0xE) {
        extra = 2;
    } else if ((lead >> 3) == 0x1E) {
        extra = 3;
    } else {
        ++pos;
        return U'\uFFFD';
    }
    if (pos + extra >= text.size()) {
        ++pos;
        return U'\uFFFD';
    }
    char32_t cp = lead & (0x3F >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        auto b = static_cast<std::uint8_t>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};  // by continuation bytes
    if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return U'\uFFFD';
    }
    pos += extra + 1;
    return cp;
}

}  // namespace engine
