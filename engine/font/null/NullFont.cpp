// SPDX-License-Identifier: MIT
#include "engine/font/null/NullFont.h"

#include "engine/res/Utf8.h"

namespace engine {

float NullFont::lineWidth(std::string_view text, std::string_view, float size) {
    float units = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = nextCodePoint(text, i);
        units += cp < 0x80 ? kAsciiWidth : kWideWidth;
    }
    return units * size;
}

float NullFont::lineHeight(std::string_view, float size) {
    return size;
}

}  // namespace engine
