// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Bitmap.h"

namespace engine::gl {

// A decoded picture in premultiplied RGBA, rows top first.
using Pixels = engine::Bitmap;

// Decodes a PNG or JPEG resource through the platform; false with the decoder's message in
// error.
bool decodePicture(const std::string& path, Pixels& out, std::string& error);
using engine::premultiply;
// Writes RGBA rows (top first) as a PNG file. With the desktop's picture library
// (engine/platform/sdl).
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);
// Reads a PNG as straight RGBA (screenshots and reference pictures). Desktop only, as above.
bool readPng(const std::string& path, Pixels& out, std::string& error);

}  // namespace engine::gl
