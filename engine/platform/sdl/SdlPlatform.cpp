// SPDX-License-Identifier: MIT
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include "engine/font/sdl/SdlFont.h"

namespace engine {

SdlPlatform::SdlPlatform(SdlFont* font) : mFont(font) {
    // The decoders load here, once, before worker threads decode pictures.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::decodePicture(std::string_view bytes, Bitmap& out, std::string& error) {
    return decodeWithSdl(bytes, out, error);
}

bool SdlPlatform::rasteriseText(std::string_view text, std::string_view font, int pixelSize,
                                Bitmap& out) {
    return mFont && mFont->rasterise(text, font, pixelSize, out);
}

}  // namespace engine
