// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "engine/platform/Bitmap.h"

namespace engine::gl {

// One line of text as pixels: white, with coverage in premultiplied RGBA, rows top first.
using TextImage = engine::Bitmap;

// Turns a line of text into pixels at a size in pixels; the font backend of the window
// host provides it.
class TextRasteriser {
  public:
    virtual ~TextRasteriser() = default;
    virtual bool rasterise(std::string_view text, std::string_view font, int pixelSize,
                           TextImage& out) = 0;
};

}  // namespace engine::gl
