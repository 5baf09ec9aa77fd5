// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// What a picture file's header says, read without decoding pixels.
struct ImageInfo {
    std::string path;  // the resolved path it was read from
    int width = 0;
    int height = 0;
    std::string error;  // empty when the header is good
    bool ok() const { return error.empty(); }
};

// Reads the size of a PNG (IHDR) or a baseline or progressive JPEG (SOF marker) from its
// bytes. A picture cut short or damaged, or larger than the size limit, gives an error naming
// what is wrong.
ImageInfo parseImageHeader(std::string_view bytes);

// The largest side a picture may have: what the renderer's textures hold, so that a header
// claiming more is refused before a decoder allocates for it. The renderer sets it.
inline constexpr int kHeadlessPictureLimit = 8192;
void setPictureSizeLimit(int side);  // 0 or less: back to kHeadlessPictureLimit
int pictureSizeLimit();

// The header of the file at this resolved path, read once and kept by path; only the bytes
// the header check needs are read.
std::shared_ptr<const ImageInfo> imageInfo(const std::string& resolvedPath);
void clearImageInfoCache();

}  // namespace engine
