// SPDX-License-Identifier: MIT
#pragma once

#include "engine/font/FontBackend.h"

namespace engine {

// Fixed metrics, the same on every machine, so headless layouts are reproducible:
// an ASCII character is 0.6 of the size wide, any other (CJK) one a whole size, and a
// line is one size high.
class NullFont : public FontBackend {
  public:
    static constexpr float kAsciiWidth = 0.6f;
    static constexpr float kWideWidth = 1.0f;

    // Implements FontBackend.
    float lineWidth(std::string_view text, std::string_view font, float size) override;
    float lineHeight(std::string_view font, float size) override;
};

}  // namespace engine
