// SPDX-License-Identifier: MIT
// Each kind of picture file SDL_image gives the desktop, turned into the premultiplied RGBA the
// renderer uploads: with and without alpha, with a transparent colour, with a palette, and with
// rows that SDL pads (an odd width of three bytes a pixel). Every picture is three pixels wide
// and two rows tall, the second row the first one's pixels from right to left.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlPlatform.h"

namespace {

using Rgba = std::vector<std::uint8_t>;

// A PNG of the surface's pixels, as its bytes.
std::string pngOf(SDL_Surface* s) {
    auto file = std::filesystem::temp_directory_path() /
                ("tavenor-picture-" + std::to_string(::getpid()) + ".png");
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

// A row of three pixels of `size` bytes each, then the same pixels from right to left.
Rgba twoRows(const Rgba& row, int size) {
    Rgba out = row;
    for (int x = 2; x >= 0; --x) {
        out.insert(out.end(), row.begin() + x * size, row.begin() + (x + 1) * size);
    }
    return out;
}

SDL_Surface* surface(Uint32 format, const Rgba& row) {
    const int size = SDL_BYTESPERPIXEL(format);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, size * 8, format);
    Rgba both = twoRows(row, size);
    for (int y = 0; y < 2; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, &both[y * 3 * size],
                    3 * size);
    }
    return s;
}

const Rgba kColours = {200, 100, 50, 1, 2, 3, 9, 8, 7};

std::string rgbaRows() {
    return pngOf(surface(SDL_PIXELFORMAT_RGBA32, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0}));
}

std::string rgbRows() {
    return pngOf(surface(SDL_PIXELFORMAT_RGB24, kColours));
}

std::string paletteRows() {
    SDL_Surface* s = surface(SDL_PIXELFORMAT_INDEX8, {0, 1, 2});
    SDL_Color colours[3];
    for (int i = 0; i < 3; ++i) {
        colours[i] = {kColours[i * 3], kColours[i * 3 + 1], kColours[i * 3 + 2], 255};
    }
    SDL_SetPaletteColors(s->format->palette, colours, 0, 3);
    return pngOf(s);
}

// The RGB rows with a tRNS chunk making (1, 2, 3) transparent, which
// SDL_image loads as RGB with a colour key (SDL's own writer keeps no key).
std::string keyedRows() {
    const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12,
        0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00, 0x06, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x01, 0x00, 0x02,
        0x00, 0x03, 0xc9, 0x4b, 0xab, 0xf5, 0x00, 0x00, 0x00, 0x18, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0x38, 0x91, 0x62, 0xc4, 0xc8, 0xc4, 0xcc, 0xc9, 0xc1, 0xce, 0x00, 0xc4, 0x40,
        0x16, 0x90, 0x0f, 0x00, 0x1e, 0xf0, 0x02, 0xf9, 0x81, 0xc9, 0xd3, 0xf0, 0x00, 0x00, 0x00,
        0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

struct FileKind {
    const char* name;
    std::string (*file)();
    Rgba rgba;
    bool opaque;
};

TEST(PictureFilesTest, EachKindGivesItsPremultipliedPixels) {
    const FileKind kinds[] = {
        {"RGBA", rgbaRows, twoRows({255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0}, 4), false},
        {"RGB", rgbRows, twoRows({200, 100, 50, 255, 1, 2, 3, 255, 9, 8, 7, 255}, 4), true},
        {"palette", paletteRows, twoRows({200, 100, 50, 255, 1, 2, 3, 255, 9, 8, 7, 255}, 4), true},
        {"transparent colour", keyedRows, twoRows({200, 100, 50, 255, 0, 0, 0, 0, 9, 8, 7, 255}, 4),
         false},
    };
    for (const FileKind& k : kinds) {
        SCOPED_TRACE(k.name);
        engine::Bitmap out;
        std::string error;
        ASSERT_TRUE(engine::decodeWithSdl(k.file(), out, error)) << error;
        EXPECT_EQ(out.width, 3);
        EXPECT_EQ(out.height, 2);
        EXPECT_EQ(out.rgba, k.rgba);
        EXPECT_EQ(out.opaque, k.opaque);
    }
}

}  // namespace
