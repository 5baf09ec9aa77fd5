// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

class SdlFont;

// The desktop: resources are files, pictures decode with SDL_image and text is drawn by the
// system-font backend, which may be missing (no font library): then no text.
class SdlPlatform : public FilePlatform {
  public:
    // font stays owned by the font backend slot and must outlive this.
    explicit SdlPlatform(SdlFont* font);
    ~SdlPlatform() override;

    bool decodePicture(std::string_view bytes, Bitmap& out, std::string& error) override;
    bool rasteriseText(std::string_view text, std::string_view font, int pixelSize,
                       Bitmap& out) override;

  private:
    SdlFont* mFont;
};

// SDL_image's PNG or JPEG decoder on bytes in memory, premultiplied.
bool decodeWithSdl(std::string_view bytes, Bitmap& out, std::string& error);

}  // namespace engine
