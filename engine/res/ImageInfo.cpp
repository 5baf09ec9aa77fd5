#include "engine/res/ImageInfo.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <unordered_map>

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

ImageInfo parsePng(std::string_view b) {
    // Signature (8), then the IHDR chunk: length (4), type (4), 13 bytes of data, CRC (4).
    if (b.size() < 33) {
        return fail("truncated PNG: " + std::to_string(b.size()) + " bytes, no complete IHDR");
    }
    if (be32(b, 8) != 13 || b.substr(12, 4) != "IHDR") {
        return fail("PNG does not start with an IHDR chunk");
    }
    if (crc32(b.substr(12, 17)) != be32(b, 29)) {
        return fail("PNG IHDR checksum mismatch (damaged header)");
    }
    // A file cut anywhere after the header loses its closing IEND chunk.
    if (b.size() < 45 || b.substr(b.size() - 8, 4) != "IEND") {
        return fail("truncated PNG: no IEND chunk at the end");
    }
    ImageInfo info;
    info.width = static_cast<int>(be32(b, 16));
    info.height = static_cast<int>(be32(b, 20));
    if (info.width <= 0 || info.height <= 0) {
        return fail("PNG has a zero or oversized dimension");
    }
    return info;
}

bool isStartOfFrame(unsigned marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageInfo parseJpeg(std::string_view b) {
    size_t pos = 2;
    while (true) {
        if (pos + 4 > b.size()) {
            return fail("truncated JPEG: no frame header (SOF) found");
        }
        if (static_cast<std::uint8_t>(b[pos]) != 0xFF) {
            return fail("damaged JPEG: expected a marker at byte " + std::to_string(pos));
        }
        unsigned marker = static_cast<std::uint8_t>(b[pos + 1]);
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
        unsigned length = be16(b, pos + 2);
        if (length < 2 || pos + 2 + length > b.size()) {
            return fail("truncated JPEG: segment at byte " + std::to_string(pos) +
                        " runs past the end");
        }
        if (isStartOfFrame(marker)) {
            if (length < 7) {
                return fail("damaged JPEG: frame header too short");
            }
            ImageInfo info;
            info.height = static_cast<int>(be16(b, pos + 5));
            info.width = static_cast<int>(be16(b, pos + 7));
            if (info.width == 0 || info.height == 0) {
                return fail("JPEG has a zero dimension");
            }
            // A file cut in its image data loses the closing end-of-image marker.
            if (b.size() < 2 || static_cast<std::uint8_t>(b[b.size() - 2]) != 0xFF ||
                static_cast<std::uint8_t>(b[b.size() - 1]) != 0xD9) {
                return fail("truncated JPEG: no end-of-image marker");
            }
            return info;
        }
        pos += 2 + length;
    }
}

}  // namespace

ImageInfo parseImageHeader(std::string_view bytes) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    if (bytes.substr(0, 8) == kPng) {
        return parsePng(bytes);
    }
    if (bytes.size() >= 3 && static_cast<std::uint8_t>(bytes[0]) == 0xFF &&
        static_cast<std::uint8_t>(bytes[1]) == 0xD8 &&
        static_cast<std::uint8_t>(bytes[2]) == 0xFF) {
        return parseJpeg(bytes);
    }
    if (bytes.empty()) {
        return fail("empty file, not a picture");
    }
    return fail("not a PNG or JPEG picture");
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
    std::ifstream in(resolvedPath, std::ios::binary);
    if (!in) {
        info = fail("cannot be opened");
    } else {
        std::ostringstream ss;
        ss << in.rdbuf();
        info = parseImageHeader(ss.str());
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
