// SPDX-License-Identifier: MIT
#pragma once

#include "engine/platform/Platform.h"
#include "engine/render/gl/TextRaster.h"

namespace engine::gl {

// The renderer's text drawn by the installed platform.
class PlatformText : public TextRasteriser {
  public:
    bool rasterise(std::string_view text, std::string_view font, int pixelSize,
                   TextImage& out) override {
        return engine::platform().rasteriseText(text, font, pixelSize, out);
    }
};

}  // namespace engine::gl
