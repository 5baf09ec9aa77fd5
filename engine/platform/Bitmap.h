// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Pixels in premultiplied RGBA, rows top first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool opaque = false;  // every alpha is 255
};

// Sets `opaque` from the alpha channel.
void markOpaque(Bitmap& bitmap);
void premultiply(std::vector<std::uint8_t>& rgba);

}  // namespace engine
