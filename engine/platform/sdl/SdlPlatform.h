// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

// The desktop: resources are files and pictures decode with SDL_image.
class SdlPlatform : public FilePlatform {
  public:
    SdlPlatform();
    ~SdlPlatform() override;

    bool decodePicture(std::string_view bytes, Bitmap& out, std::string& error) override;
};

// SDL_image's PNG or JPEG decoder on bytes in memory, premultiplied.
bool decodeWithSdl(std::string_view bytes, Bitmap& out, std::string& error);

}  // namespace engine
