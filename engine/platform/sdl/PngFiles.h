// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Bitmap.h"

namespace engine {

// PNG files through SDL_image, for screenshots and reference pictures.
// Writes RGBA rows (top first) as a PNG file.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);
// Reads a PNG as straight RGBA.
bool readPng(const std::string& path, Bitmap& out, std::string& error);

}  // namespace engine
