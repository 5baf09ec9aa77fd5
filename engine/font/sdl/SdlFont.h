// SPDX-License-Identifier: MIT
#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/font/FontBackend.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// System fonts through fontconfig, measured and drawn with SDL_ttf. A font name is asked
// for with the Chinese language, since the game's texts are Chinese and the plain name
// usually resolves to a face without those glyphs; a name that is a font file among the
// resources is used as that file.
class SdlFont : public FontBackend {
  public:
    // Null when SDL_ttf cannot start.
    static std::unique_ptr<SdlFont> create();
    ~SdlFont() override;

    // Implements FontBackend.
    float lineWidth(std::string_view text, std::string_view font, float size) override;
    float lineHeight(std::string_view font, float size) override;
    // fontconfig's first match loads the system's font list, 5 to 6 ms here: a name looked
    // up ahead is matched on a thread of its own.
    void lookAhead(std::string_view font) override;
    bool rasterise(std::string_view text, std::string_view font, int pixelSize,
                   Bitmap& out) override;

    // The file a font name resolves to (empty when none does).
    std::string fileFor(std::string_view font);

  private:
    SdlFont() = default;
    TTF_Font* open(std::string_view font, int pixelSize);

    std::map<std::string, std::string, std::less<>> mFiles;
    std::map<std::string, std::future<std::string>, std::less<>> mAhead;  // being matched
    std::map<std::pair<std::string, int>, TTF_Font*> mOpen;
};

// The file fontconfig picks for a family name and a language ("zh-cn"), or empty.
std::string matchFontFile(const std::string& family, const std::string& lang);

}  // namespace engine
