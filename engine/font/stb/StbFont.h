// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font/FontBackend.h"
#include "engine/platform/Bitmap.h"

namespace engine {

// Fonts measured and drawn by the single-header stb_truetype, from font files in memory.
// A font name that is a font file among the resources (".ttf", ".ttc", ".otf") is that file;
// any other name is the first of the fallback files that opens (on Android the system's
// CJK font, since the game's texts are Chinese). A size is the font's em in pixels.
class StbFont : public FontBackend {
  public:
    explicit StbFont(std::vector<std::string> fallbackFiles);
    ~StbFont() override;

    float lineWidth(std::string_view text, std::string_view font, float size) override;
    float lineHeight(std::string_view font, float size) override;
    // One line in white, coverage premultiplied; false for an empty line or no font.
    bool rasterise(std::string_view text, std::string_view font, int pixelSize,
                   Bitmap& out) override;

    struct Face;

  private:
    Face* face(std::string_view font);

    std::vector<std::string> mFallbacks;
    std::map<std::string, std::shared_ptr<Face>, std::less<>> mFaces;
    std::shared_ptr<Face> mFallback;
    bool mFallbackTried = false;
};

}  // namespace engine
