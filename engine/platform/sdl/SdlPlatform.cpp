// SPDX-License-Identifier: MIT
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL_image.h>

namespace engine {

SdlPlatform::SdlPlatform() {
    // The decoders load here, once, before worker threads decode pictures.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::decodePicture(std::string_view bytes, Bitmap& out, std::string& error) {
    return decodeWithSdl(bytes, out, error);
}

}  // namespace engine
