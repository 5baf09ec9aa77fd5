// SPDX-License-Identifier: MIT
#include "engine/font/sdl/SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"

namespace engine {
namespace {

// Shipped with the game's packages, used when fontconfig has no answer.
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The game's texts are Chinese.
constexpr const char* kLanguage = "zh-cn";

bool isFontFile(std::string_view name) {
    return endsWith(name, ".ttf") || endsWith(name, ".ttc") || endsWith(name, ".otf");
}

int sizeInPixels(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace

std::string matchFontFile(const std::string& family, const std::string& lang) {
    std::string out;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcLangSet* langs = nullptr;
    if (!lang.empty()) {
        langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            out = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    if (langs) {
        FcLangSetDestroy(langs);
    }
    FcPatternDestroy(pattern);
    return out;
}

std::unique_ptr<SdlFont> SdlFont::create() {
    if (TTF_Init() != 0) {
        reportResourceError(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlFont>(new SdlFont());
}

SdlFont::~SdlFont() {
    for (auto& [key, font] : mOpen) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    mOpen.clear();
    TTF_Quit();
}

std::string SdlFont::fileFor(std::string_view font) {
    auto it = mFiles.find(font);
    if (it != mFiles.end()) {
        return it->second;
    }
    std::string name(font);
    std::string file;
    if (isFontFile(name)) {
        file = files().fullPathFor(name);
    }
    if (auto ahead = mAhead.find(name); ahead != mAhead.end()) {
        file = ahead->second.get();  // never a resource file
        mAhead.erase(ahead);
    } else if (file.empty()) {
        file = matchFontFile(name, kLanguage);
    }
    if (file.empty() && std::filesystem::exists(kFallbackFont)) {
        file = kFallbackFont;
    }
    mFiles.emplace(name, file);
    return file;
}

void SdlFont::lookAhead(std::string_view font) {
    // A resource file is found through the search paths, quickly, at its first use.
    if (isFontFile(font) || mFiles.contains(font) || mAhead.contains(font)) {
        return;
    }
    std::string name(font);
    mAhead.emplace(
        name, std::async(std::launch::async, [name] { return matchFontFile(name, kLanguage); }));
}

TTF_Font* SdlFont::open(std::string_view font, int pixelSize) {
    auto key = std::make_pair(std::string(font), pixelSize);
    auto it = mOpen.find(key);
    if (it != mOpen.end()) {
        return it->second;
    }
    std::string file = fileFor(font);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        reportResourceError("font \"" + key.first + "\": no usable font file (" +
                            (file.empty() ? std::string("none found") : file) + ")");
    }
    mOpen.emplace(key, f);
    return f;
}

float SdlFont::lineWidth(std::string_view text, std::string_view font, float size) {
    TTF_Font* f = open(font, sizeInPixels(size));
    if (!f || text.empty()) {
        return 0;
    }
    int w = 0, h = 0;
    std::string line(text);
    if (TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) {
        return 0;
    }
    return static_cast<float>(w) * size / sizeInPixels(size);
}

float SdlFont::lineHeight(std::string_view font, float size) {
    TTF_Font* f = open(font, sizeInPixels(size));
    if (!f) {
        return size;
    }
    return static_cast<float>(TTF_FontHeight(f)) * size / sizeInPixels(size);
}

bool SdlFont::rasterise(std::string_view text, std::string_view font, int pixelSize, Bitmap& out) {
    TTF_Font* f = open(font, pixelSize);
    if (!f || text.empty()) {
        return false;
    }
    std::string line(text);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* src =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::uint8_t* dst = &out.rgba[static_cast<size_t>(y) * rgba->w * 4];
        // White glyphs: premultiplied, every channel is the coverage.
        for (int x = 0; x < rgba->w; ++x) {
            std::uint8_t a = src[x * 4 + 3];
            dst[x * 4] = dst[x * 4 + 1] = dst[x * 4 + 2] = dst[x * 4 + 3] = a;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
