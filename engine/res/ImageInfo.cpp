// SPDX-License-Identifier: MIT
#include "engine/res/ImageInfo.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <unordered_map>

#include "engine/platform/Platform.h"
#include "engine/res/FileUtils.h"

namespace engine {
namespace {

std::uint32_t be32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i])); };
    return (u(at) << 24) | (u(at + 1) << 16) | (u(at + 2) << 8) | u(at + 3);
}

unsigned be16(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<unsigned>(static_cast<std::uint8_t>(b[i])); };
    return (u(at) << 8) | u(at + 1);
}

std::uint32_t crc32(std::string_view data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : data) {
        c = table[(c ^ static_cast<std::uint8_t>(ch)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

ImageInfo fail(std::string what) {
    ImageInfo info;
    info.error = std::move(what);
    return info;
}

std::atomic<int> sSizeLimit{kHeadlessPictureLimit};

// The picture's bytes, asked for piece by piece so that a file is never read whole.
class Bytes {
  public:
    virtual ~Bytes() = default;
    virtual std::uint64_t size() const = 0;
    // Up to n bytes from `at` (fewer at the end, or where the file cannot be read).
    virtual std::string_view read(std::uint64_t at, size_t n) = 0;
};

class MemoryBytes : public Bytes {
  public:
    explicit MemoryBytes(std::string_view b) : mBytes(b) {}
    std::uint64_t size() const override { return mBytes.size(); }
    std::string_view read(std::uint64_t at, size_t n) override {
        return at >= mBytes.size() ? std::string_view() : mBytes.substr(at, n);
    }

  private:
    std::string_view mBytes;
};

// Keeps one small window of the file: headers are read a few bytes at a time, mostly forward.
class FileBytes : public Bytes {
  public:
    explicit FileBytes(const std::string& path) : mIn(path, std::ios::binary) {
        if (mIn) {
            mIn.seekg(0, std::ios::end);
            auto end = mIn.tellg();
            mSize = end < 0 ? 0 : static_cast<std::uint64_t>(end);
        }
    }
    bool opened() const { return static_cast<bool>(mIn); }
    std::uint64_t size() const override { return mSize; }
    std::string_view read(std::uint64_t at, size_t n) override {
        if (at >= mSize) {
            return {};
        }
        n = static_cast<size_t>(std::min<std::uint64_t>(n, mSize - at));
        if (at < mStart || at + n > mStart + mWindow.size()) {
            mWindow.resize(static_cast<size_t>(std::min<std::uint64_t>(kWindow, mSize - at)));
            mIn.clear();
            mIn.seekg(static_cast<std::streamoff>(at));
            mIn.read(mWindow.data(), static_cast<std::streamsize>(mWindow.size()));
            mWindow.resize(static_cast<size_t>(std::max<std::streamsize>(mIn.gcount(), 0)));
            mStart = at;
        }
        return std::string_view(mWindow).substr(static_cast<size_t>(at - mStart), n);
    }

  private:
    static constexpr size_t kWindow = 4096;
    std::ifstream mIn;
    std::uint64_t mSize = 0;
    std::uint64_t mStart = 0;
    std::string mWindow;
};

// The size a header gives, refused before anything decodes it when no texture can hold it.
ImageInfo sized(std::uint32_t width, std::uint32_t height, const char* kind) {
    auto limit = static_cast<std::uint32_t>(sSizeLimit.load());
    if (width > limit || height > limit) {
        return fail(std::string(kind) + " is " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels, larger than the " + std::to_string(limit) +
                    " x " + std::to_string(limit) + " a texture can hold");
    }
    ImageInfo info;
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    return info;
}

ImageInfo parsePng(Bytes& in) {
    // Signature (8), then the IHDR chunk: length (4), type (4), 13 bytes of data, CRC (4).
    std::string_view b = in.read(0, 33);
    if (b.size() < 33) {
        return fail("truncated PNG: " + std::to_string(in.size()) + " bytes, no complete IHDR");
    }
    if (be32(b, 8) != 13 || b.substr(12, 4) != "IHDR") {
        return fail("PNG does not start with an IHDR chunk");
    }
    if (crc32(b.substr(12, 17)) != be32(b, 29)) {
        return fail("PNG IHDR checksum mismatch (damaged header)");
    }
    std::uint32_t width = be32(b, 16), height = be32(b, 20);
    // A file cut anywhere after the header loses its closing IEND chunk.
    if (in.size() < 45 || in.read(in.size() - 8, 4) != "IEND") {
        return fail("truncated PNG: no IEND chunk at the end");
    }
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        return fail("PNG has a zero or oversized dimension");
    }
    return sized(width, height, "PNG");
}

bool isStartOfFrame(unsigned marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageInfo parseJpeg(Bytes& in) {
    const std::uint64_t size = in.size();
    std::uint64_t pos = 2;
    while (true) {
        std::string_view m = in.read(pos, 4);
        if (m.size() < 4) {
            return fail("truncated JPEG: no frame header (SOF) found");
        }
        if (static_cast<std::uint8_t>(m[0]) != 0xFF) {
            return fail("damaged JPEG: expected a marker at byte " + std::to_string(pos));
        }
        unsigned marker = static_cast<std::uint8_t>(m[1]);
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            pos += 2;  // markers without a length
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return fail("JPEG has no frame header (SOF) before its image data");
        }
        unsigned length = be16(m, 2);
        if (length < 2 || pos + 2 + length > size) {
            return fail("truncated JPEG: segment at byte " + std::to_string(pos) +
                        " runs past the end");
        }
        if (isStartOfFrame(marker)) {
            if (length < 7) {
                return fail("damaged JPEG: frame header too short");
            }
            std::string_view f = in.read(pos, 9);
            if (f.size() < 9) {
                return fail("truncated JPEG: no frame header (SOF) found");
            }
            std::uint32_t height = be16(f, 5), width = be16(f, 7);
            if (width == 0 || height == 0) {
                return fail("JPEG has a zero dimension");
            }
            // A file cut in its image data loses the closing end-of-image marker.
            std::string_view end = in.read(size - 2, 2);
            if (end.size() < 2 || static_cast<std::uint8_t>(end[0]) != 0xFF ||
                static_cast<std::uint8_t>(end[1]) != 0xD9) {
                return fail("truncated JPEG: no end-of-image marker");
            }
            return sized(width, height, "JPEG");
        }
        pos += 2 + length;
    }
}

ImageInfo parseHeader(Bytes& in) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    std::string_view start = in.read(0, 8);
    if (start == kPng) {
        return parsePng(in);
    }
    if (start.size() >= 3 && static_cast<std::uint8_t>(start[0]) == 0xFF &&
        static_cast<std::uint8_t>(start[1]) == 0xD8 &&
        static_cast<std::uint8_t>(start[2]) == 0xFF) {
        return parseJpeg(in);
    }
    if (in.size() == 0) {
        return fail("empty file, not a picture");
    }
    return fail("not a PNG or JPEG picture");
}

}  // namespace

void setPictureSizeLimit(int side) {
    sSizeLimit = side > 0 ? side : kHeadlessPictureLimit;
    clearImageInfoCache();
    files().forgetLookups();  // the pictures kept by name were checked against the old limit
}

int pictureSizeLimit() {
    return sSizeLimit;
}

ImageInfo parseImageHeader(std::string_view bytes) {
    MemoryBytes in(bytes);
    return parseHeader(in);
}

namespace {
std::unordered_map<std::string, std::shared_ptr<const ImageInfo>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const ImageInfo>> c;
    return c;
}
}  // namespace

std::shared_ptr<const ImageInfo> imageInfo(const std::string& resolvedPath) {
    auto& c = cache();
    if (auto it = c.find(resolvedPath); it != c.end()) {
        return it->second;
    }
    ImageInfo info;
    if (platform().resourcesAreFiles()) {
        FileBytes in(resolvedPath);
        info = in.opened() ? parseHeader(in) : fail("cannot be opened");
    } else {
        // Resources inside a package (Android's assets) come whole.
        auto bytes = platform().readResource(resolvedPath);
        info = bytes ? parseImageHeader(*bytes) : fail("cannot be opened");
    }
    info.path = resolvedPath;
    auto shared = std::make_shared<const ImageInfo>(std::move(info));
    c.emplace(resolvedPath, shared);
    return shared;
}

void clearImageInfoCache() {
    cache().clear();
}

}  // namespace engine
