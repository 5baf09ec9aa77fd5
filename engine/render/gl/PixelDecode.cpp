#include "engine/render/gl/PixelDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine::gl {
namespace {

bool toRgba(SDL_Surface* loaded, Pixels& out, std::string& error) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * s->w * 4,
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    out.opaque = true;
    for (size_t i = 3; i < out.rgba.size(); i += 4) {
        if (out.rgba[i] != 255) {
            out.opaque = false;
            break;
        }
    }
    return true;
}

}  // namespace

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

bool decodePicture(const std::string& path, Pixels& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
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

bool readPng(const std::string& path, Pixels& out, std::string& error) {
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

}  // namespace engine::gl
