// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// A bitmap font in the plain-text BMFont layout: info, common, page, chars, char and the
// optional kerning lines, with its page pictures beside it.
class BMFont {
  public:
    struct Glyph {
        Rect rect;  // in its page, pixels, top-left origin
        float xoffset = 0, yoffset = 0, xadvance = 0;
        int page = 0;
    };

    // Parses a font file's text; the page pictures are resolved beside fntPath. An error
    // names what is wrong (with the line number) and leaves the font unusable.
    static std::shared_ptr<const BMFont> parse(std::string_view text, const std::string& fntPath,
                                               std::string& error);

    float lineHeight() const { return mLineHeight; }
    float base() const { return mBase; }
    const Glyph* glyph(char32_t cp) const;
    float kerning(char32_t first, char32_t second) const;
    const std::string& pagePath(int page) const { return *mPages.at(page); }
    std::shared_ptr<const std::string> sharedPagePath(int page) const { return mPages.at(page); }
    size_t glyphCount() const { return mGlyphs.size(); }

    // Size of a UTF-8 text with left alignment and no width limit; '\n' starts a line.
    Size measure(std::string_view text) const;

  private:
    friend struct BMFontReader;
    float mLineHeight = 0;
    float mBase = 0;
    std::vector<std::shared_ptr<const std::string>> mPages;
    std::unordered_map<char32_t, Glyph> mGlyphs;
    std::unordered_map<unsigned long long, float> mKerning;
};

// Loads a .fnt through the search paths once; null, with one log line naming the file and
// the fault, when the file or a page picture is missing or malformed.
std::shared_ptr<const BMFont> loadBMFont(const std::string& fntFile);
// The same without logging or caching: the font, or the fault in error.
std::shared_ptr<const BMFont> readBMFont(const std::string& fntFile, std::string& error);
void clearFontCache();

}  // namespace engine
