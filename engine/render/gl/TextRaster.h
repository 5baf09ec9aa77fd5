#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::gl {

// One line of text as pixels: white, with coverage in premultiplied RGBA, rows top first.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Turns a line of text into pixels at a size in pixels; the font backend of the window
// host provides it.
class TextRasteriser {
  public:
    virtual ~TextRasteriser() = default;
    virtual bool rasterise(std::string_view text, std::string_view font, int pixelSize,
                           TextImage& out) = 0;
};

}  // namespace engine::gl
