#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

// A decoded picture in premultiplied RGBA, rows top first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool opaque = false;  // every alpha is 255
};

// Decodes a PNG or JPEG file; false with the decoder's message in error.
bool decodePicture(const std::string& path, Pixels& out, std::string& error);
void premultiply(std::vector<std::uint8_t>& rgba);
// Writes RGBA rows (top first) as a PNG file.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);
// Reads a PNG as straight RGBA (screenshots and reference pictures).
bool readPng(const std::string& path, Pixels& out, std::string& error);

}  // namespace engine::gl
