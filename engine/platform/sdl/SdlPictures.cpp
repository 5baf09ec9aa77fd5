// SPDX-License-Identifier: MIT
// PNG and JPEG through SDL_image: the desktop's decoder, and the PNG files of screenshots
// and reference pictures.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/sdl/PngFiles.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {
namespace {

// Pixels without a palette or a colour key (a JPEG, an RGB or RGBA PNG) are converted
// straight into the bitmap; others go through a converted surface, which turns the key into
// alpha. Going straight saves a picture-sized buffer and a pass over it.
bool convert(SDL_Surface* loaded, std::uint8_t* rgba, std::string& error) {
    const int w = loaded->w, h = loaded->h;
    if (!loaded->format->palette && !SDL_HasColorKey(loaded)) {
        SDL_LockSurface(loaded);
        int rc = SDL_ConvertPixels(w, h, loaded->format->format, loaded->pixels, loaded->pitch,
                                   SDL_PIXELFORMAT_RGBA32, rgba, w * 4);
        SDL_UnlockSurface(loaded);
        if (rc == 0) {
            return true;
        }
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        std::memcpy(rgba + static_cast<size_t>(y) * w * 4,
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(w) * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool toRgba(SDL_Surface* loaded, Bitmap& out, std::string& error) {
    out.width = loaded->w;
    out.height = loaded->h;
    out.rgba.resize(static_cast<size_t>(loaded->w) * loaded->h * 4);
    bool ok = convert(loaded, out.rgba.data(), error);
    SDL_FreeSurface(loaded);
    if (!ok) {
        out = Bitmap{};
        return false;
    }
    markOpaque(out);
    return true;
}

}  // namespace

bool decodeWithSdl(std::string_view bytes, Bitmap& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    if (!toRgba(loaded, out, error)) {
        return false;
    }
    premultiply(out.rgba);
    return true;
}

bool readPng(const std::string& path, Bitmap& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    return toRgba(loaded, out, error);
}

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
