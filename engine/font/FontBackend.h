// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/Bitmap.h"

namespace engine {

// Measures and draws text in the platform's system fonts. Hosts plug a backend into their
// engine::Backends; without one the null backend's fixed metrics apply and nothing is drawn.
class FontBackend {
  public:
    virtual ~FontBackend() = default;
    // Width of one line of UTF-8 text in design units.
    virtual float lineWidth(std::string_view text, std::string_view font, float size) = 0;
    // Distance between two lines of the font at this size.
    virtual float lineHeight(std::string_view font, float size) = 0;
    // Starts finding the font a name stands for ahead of its first use, where that search is
    // slow; the first use then waits for it, if at all.
    virtual void lookAhead(std::string_view /*font*/) {}
    // One line in white at a size in pixels, coverage in premultiplied RGBA, rows top first;
    // false when there is nothing to draw (an empty line, no font).
    virtual bool rasterise(std::string_view /*text*/, std::string_view /*font*/, int /*pixelSize*/,
                           Bitmap& /*out*/) {
        return false;
    }
};

// The installed backends' fonts.
FontBackend& fontBackend();

}  // namespace engine
