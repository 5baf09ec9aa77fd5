// SPDX-License-Identifier: MIT
#include "engine/font/stb/StbFont.h"

#include <algorithm>
#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "engine/platform/Platform.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"
#include "engine/res/Utf8.h"

namespace engine {

struct StbFont::Face {
    std::string bytes;  // stb_truetype reads the font in place
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::shared_ptr<StbFont::Face> openFace(std::string bytes) {
    auto f = std::make_shared<StbFont::Face>();
    f->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(f->bytes.data());
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&f->info, data, offset)) {
        return nullptr;
    }
    stbtt_GetFontVMetrics(&f->info, &f->ascent, &f->descent, &f->lineGap);
    return f;
}

// Pen positions of each glyph along the line, in pixels, and the line's width.
struct Layout {
    std::vector<int> glyphs;
    std::vector<float> x;
    float width = 0;
};

Layout layOut(const StbFont::Face& f, std::string_view text, float scale) {
    Layout l;
    int previous = 0;
    float pen = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = nextCodePoint(text, pos);
        int g = stbtt_FindGlyphIndex(&f.info, static_cast<int>(cp));
        if (previous) {
            pen += scale * static_cast<float>(stbtt_GetGlyphKernAdvance(&f.info, previous, g));
        }
        int advance = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&f.info, g, &advance, &lsb);
        l.glyphs.push_back(g);
        l.x.push_back(pen);
        pen += scale * static_cast<float>(advance);
        previous = g;
    }
    l.width = pen;
    return l;
}

}  // namespace

StbFont::StbFont(std::vector<std::string> fallbackFiles) : mFallbacks(std::move(fallbackFiles)) {}

StbFont::~StbFont() = default;

StbFont::Face* StbFont::face(std::string_view font) {
    if (auto it = mFaces.find(font); it != mFaces.end()) {
        return it->second.get();
    }
    std::string name(font);
    std::shared_ptr<Face> f;
    if (endsWith(name, ".ttf") || endsWith(name, ".ttc") || endsWith(name, ".otf")) {
        if (auto bytes = files().readFile(name)) {
            f = openFace(std::move(*bytes));
        }
    }
    if (!f) {
        if (!mFallbackTried) {
            mFallbackTried = true;
            for (const auto& file : mFallbacks) {
                // The system's fonts are plain files, outside the resources.
                if (auto bytes = FilePlatform().readResource(file)) {
                    if ((mFallback = openFace(std::move(*bytes)))) {
                        break;
                    }
                }
            }
        }
        f = mFallback;
    }
    if (!f) {
        reportResourceError("font \"" + name + "\": no usable font file (none found)");
    }
    mFaces.emplace(name, f);
    return f.get();
}

float StbFont::lineWidth(std::string_view text, std::string_view font, float size) {
    Face* f = face(font);
    if (!f || text.empty()) {
        return 0;
    }
    float scale = stbtt_ScaleForMappingEmToPixels(&f->info, size);
    return std::ceil(layOut(*f, text, scale).width);
}

float StbFont::lineHeight(std::string_view font, float size) {
    Face* f = face(font);
    if (!f) {
        return size;
    }
    float scale = stbtt_ScaleForMappingEmToPixels(&f->info, size);
    return std::ceil(scale * static_cast<float>(f->ascent - f->descent));
}

bool StbFont::rasterise(std::string_view text, std::string_view font, int pixelSize, Bitmap& out) {
    Face* f = face(font);
    if (!f || text.empty() || pixelSize <= 0) {
        return false;
    }
    float scale = stbtt_ScaleForMappingEmToPixels(&f->info, static_cast<float>(pixelSize));
    Layout l = layOut(*f, text, scale);
    int width = static_cast<int>(std::ceil(l.width));
    int height = static_cast<int>(std::ceil(scale * static_cast<float>(f->ascent - f->descent)));
    if (width <= 0 || height <= 0) {
        return false;
    }
    int baseline = static_cast<int>(std::lround(scale * static_cast<float>(f->ascent)));
    std::vector<unsigned char> coverage(static_cast<size_t>(width) * height, 0);
    std::vector<unsigned char> glyph;
    for (size_t i = 0; i < l.glyphs.size(); ++i) {
        float shift = l.x[i] - std::floor(l.x[i]);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&f->info, l.glyphs[i], scale, scale, shift, 0, &x0, &y0,
                                        &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        if (gw <= 0 || gh <= 0) {
            continue;
        }
        glyph.assign(static_cast<size_t>(gw) * gh, 0);
        stbtt_MakeGlyphBitmapSubpixel(&f->info, glyph.data(), gw, gh, gw, scale, scale, shift, 0,
                                      l.glyphs[i]);
        int left = static_cast<int>(std::floor(l.x[i])) + x0;
        int top = baseline + y0;
        for (int y = 0; y < gh; ++y) {
            int ty = top + y;
            if (ty < 0 || ty >= height) {
                continue;
            }
            for (int x = 0; x < gw; ++x) {
                int tx = left + x;
                if (tx < 0 || tx >= width) {
                    continue;
                }
                unsigned char& c = coverage[static_cast<size_t>(ty) * width + tx];
                c = std::max(c, glyph[static_cast<size_t>(y) * gw + x]);
            }
        }
    }
    out.width = width;
    out.height = height;
    out.opaque = false;
    out.rgba.resize(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        std::fill_n(&out.rgba[i * 4], 4, coverage[i]);
    }
    return true;
}

}  // namespace engine
