// SPDX-License-Identifier: MIT
#include "engine/platform/Platform.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Backends.h"

namespace engine {

Platform& platform() {
    return *backends().platform;
}

void markOpaque(Bitmap& bitmap) {
    bitmap.opaque = true;
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4) {
        if (bitmap.rgba[i] != 255) {
            bitmap.opaque = false;
            return;
        }
    }
}

void premultiply(std::vector<std::uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        if (a == 255) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
        }
    }
}

bool decodePictureResource(const std::string& path, Bitmap& out, std::string& error) {
    auto bytes = platform().readResource(path);
    if (!bytes) {
        error = "cannot be read";
        return false;
    }
    return platform().decodePicture(*bytes, out, error);
}

bool FilePlatform::resourceExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> FilePlatform::readResource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FilePlatform::decodePicture(std::string_view, Bitmap&, std::string& error) {
    error = "no picture decoder on this platform";
    return false;
}

}  // namespace engine
