// SPDX-License-Identifier: MIT
#include "engine/res/BMFont.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Number.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ImageInfo.h"
#include "engine/res/ResourceLog.h"
#include "engine/res/Utf8.h"

namespace engine {
namespace {

// One line of the format: a tag and key=value pairs, values optionally in double quotes.
struct Line {
    std::string tag;
    std::map<std::string, std::string, std::less<>> values;
};

bool splitLine(std::string_view s, Line& out) {
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) {
            ++i;
        }
    };
    skipSpace();
    size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') {
        ++i;
    }
    out.tag = std::string(s.substr(start, i - start));
    while (true) {
        skipSpace();
        if (i >= s.size()) {
            return true;
        }
        size_t eq = s.find('=', i);
        if (eq == std::string_view::npos) {
            return false;
        }
        std::string key(s.substr(i, eq - i));
        i = eq + 1;
        std::string value;
        if (i < s.size() && s[i] == '"') {
            size_t close = s.find('"', i + 1);
            if (close == std::string_view::npos) {
                return false;
            }
            value = std::string(s.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t end = i;
            while (end < s.size() && s[end] != ' ' && s[end] != '\t' && s[end] != '\r') {
                ++end;
            }
            value = std::string(s.substr(i, end - i));
            i = end;
        }
        out.values[key] = value;
    }
}

// Far beyond any page size or code point: every value converts to float and int defined.
constexpr double kLimit = 1e7;
constexpr float kMaxPages = 1024;
constexpr float kMaxCodePoint = 0x10FFFF;

// A finite value within kLimit; nothing else is a number here.
bool number(const Line& line, std::string_view key, float& out) {
    auto it = line.values.find(key);
    if (it == line.values.end()) {
        return false;
    }
    auto v = parseNumber(it->second);
    if (!v || std::fabs(*v) > kLimit) {
        return false;
    }
    out = static_cast<float>(*v);
    return true;
}

bool wholeIn(float v, float low, float high) {
    return v >= low && v <= high && v == std::floor(v);
}

unsigned long long pairKey(char32_t a, char32_t b) {
    return (static_cast<unsigned long long>(a) << 32) | b;
}

}  // namespace

// Reads a font's lines into it, one tag at a time, then checks its pages. Each step gives
// what is wrong, or nothing.
struct BMFontReader {
    explicit BMFontReader(BMFont& into) : font(into) {}

    BMFont& font;
    bool haveCommon = false;
    float pageCount = 0, scaleW = 0, scaleH = 0;
    std::map<int, std::string> pageFiles;

    std::string readLine(const Line& line) {
        if (line.tag == "common") {
            return readCommon(line);
        }
        if (line.tag == "page") {
            return readPage(line);
        }
        if (line.tag == "char") {
            return readChar(line);
        }
        if (line.tag == "kerning") {
            return readKerning(line);
        }
        return {};  // info, chars and kernings lines carry nothing the layout needs
    }

    std::string readCommon(const Line& line) {
        if (!number(line, "lineHeight", font.mLineHeight) || !number(line, "base", font.mBase) ||
            !number(line, "scaleW", scaleW) || !number(line, "scaleH", scaleH) ||
            !number(line, "pages", pageCount)) {
            return "common needs numbers lineHeight, base, scaleW, scaleH and pages";
        }
        if (font.mLineHeight <= 0 || pageCount < 1) {
            return "common has a lineHeight or pages below 1";
        }
        if (!wholeIn(pageCount, 1, kMaxPages)) {
            return "common pages must be a whole number up to 1024";
        }
        haveCommon = true;
        return {};
    }

    std::string readPage(const Line& line) {
        float id;
        auto file = line.values.find("file");
        if (!number(line, "id", id) || file == line.values.end() || file->second.empty()) {
            return "page needs an id and a file";
        }
        if (!wholeIn(id, 0, kMaxPages - 1)) {
            return "page id must be a whole number from 0 to 1023";
        }
        pageFiles[static_cast<int>(id)] = file->second;
        return {};
    }

    std::string readChar(const Line& line) {
        float id, x, y, w, h;
        BMFont::Glyph g;
        float page = 0;
        if (!number(line, "id", id) || !number(line, "x", x) || !number(line, "y", y) ||
            !number(line, "width", w) || !number(line, "height", h) ||
            !number(line, "xoffset", g.xoffset) || !number(line, "yoffset", g.yoffset) ||
            !number(line, "xadvance", g.xadvance)) {
            return "char needs numbers id, x, y, width, height, xoffset, yoffset and "
                   "xadvance";
        }
        if (line.values.count("page") && !number(line, "page", page)) {
            return "char page is not a number";
        }
        if (id < 0 || x < 0 || y < 0 || w < 0 || h < 0) {
            return "char has a negative id, position or size";
        }
        if (!wholeIn(id, 0, kMaxCodePoint) || !wholeIn(page, 0, kMaxPages - 1)) {
            return "char id must be a code point and page a whole number below 1024";
        }
        g.rect = Rect(x, y, w, h);
        g.page = static_cast<int>(page);
        font.mGlyphs[static_cast<char32_t>(id)] = g;
        return {};
    }

    std::string readKerning(const Line& line) {
        float first, second, amount;
        if (!number(line, "first", first) || !number(line, "second", second) ||
            !number(line, "amount", amount)) {
            return "kerning needs numbers first, second and amount";
        }
        if (!wholeIn(first, 0, kMaxCodePoint) || !wholeIn(second, 0, kMaxCodePoint)) {
            return "kerning first and second must be code points";
        }
        font.mKerning[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] =
            amount;
        return {};
    }

    std::string finish(const std::string& fntPath) {
        if (!haveCommon) {
            return "no common line";
        }
        if (font.mGlyphs.empty()) {
            return "no char lines";
        }
        auto pages = static_cast<int>(pageCount);
        for (int id = 0; id < pages; ++id) {
            auto it = pageFiles.find(id);
            if (it == pageFiles.end()) {
                return "no page line for page " + std::to_string(id);
            }
            std::string path = files().fullPathBeside(fntPath, it->second);
            if (path.empty()) {
                return "page picture \"" + it->second + "\" " +
                       (FileUtils::staysInside(it->second) ? "not found"
                                                           : "leads outside the resource tree");
            }
            auto info = imageInfo(path);
            if (!info->ok()) {
                return "page picture \"" + it->second + "\": " + info->error;
            }
            for (const auto& [cp, g] : font.mGlyphs) {
                if (g.page != id) {
                    continue;
                }
                if (g.rect.origin.x + g.rect.size.width > static_cast<float>(info->width) ||
                    g.rect.origin.y + g.rect.size.height > static_cast<float>(info->height)) {
                    return "char " + std::to_string(static_cast<unsigned>(cp)) +
                           " lies outside its " + std::to_string(info->width) + "x" +
                           std::to_string(info->height) + " page \"" + it->second + "\"";
                }
            }
            font.mPages.push_back(std::make_shared<const std::string>(path));
        }
        for (const auto& [cp, g] : font.mGlyphs) {
            if (g.page < 0 || g.page >= pages) {
                return "char " + std::to_string(static_cast<unsigned>(cp)) + " uses page " +
                       std::to_string(g.page) + " of " + std::to_string(pages);
            }
        }
        return {};
    }
};

std::shared_ptr<const BMFont> BMFont::parse(std::string_view text, const std::string& fntPath,
                                            std::string& error) {
    auto font = std::make_shared<BMFont>();
    BMFontReader reader(*font);
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        Line line;
        std::string what = splitLine(raw, line) ? reader.readLine(line)
                                                : "cannot read \"" + std::string(raw) + "\"";
        if (!what.empty()) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return nullptr;
        }
    }
    if (std::string what = reader.finish(fntPath); !what.empty()) {
        error = what;
        return nullptr;
    }
    return font;
}

const BMFont::Glyph* BMFont::glyph(char32_t cp) const {
    auto it = mGlyphs.find(cp);
    return it == mGlyphs.end() ? nullptr : &it->second;
}

float BMFont::kerning(char32_t first, char32_t second) const {
    auto it = mKerning.find(pairKey(first, second));
    return it == mKerning.end() ? 0 : it->second;
}

Size BMFont::measure(std::string_view text) const {
    float width = 0, pen = 0;
    int lines = 1;
    char32_t prev = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = nextCodePoint(text, i);
        if (cp == U'\n') {
            pen = 0;
            prev = 0;
            ++lines;
            continue;
        }
        const Glyph* g = glyph(cp);
        if (!g) {
            prev = 0;  // a skipped character still parts its neighbours
            continue;
        }
        pen += kerning(prev, cp);
        width = std::max(width, pen + g->xoffset + g->rect.size.width);
        pen += g->xadvance;
        width = std::max(width, pen);
        prev = cp;
    }
    return Size(width, mLineHeight * static_cast<float>(lines));
}

namespace {
std::unordered_map<std::string, std::shared_ptr<const BMFont>>& fontCache() {
    static std::unordered_map<std::string, std::shared_ptr<const BMFont>> c;
    return c;
}
}  // namespace

std::shared_ptr<const BMFont> readBMFont(const std::string& fntFile, std::string& error) {
    std::string path = files().fullPathFor(fntFile);
    if (path.empty()) {
        error = "bitmap font \"" + fntFile + "\": " + FileUtils::notFoundReason(fntFile);
        return nullptr;
    }
    auto text = FileUtils::readPath(path);
    if (!text) {
        error = "bitmap font \"" + fntFile + "\": cannot be read";
        return nullptr;
    }
    std::string fault;
    auto font = BMFont::parse(*text, path, fault);
    if (!font) {
        error = "bitmap font \"" + fntFile + "\": " + fault;
    }
    return font;
}

std::shared_ptr<const BMFont> loadBMFont(const std::string& fntFile) {
    auto& c = fontCache();
    if (auto it = c.find(fntFile); it != c.end()) {
        return it->second;
    }
    std::string error;
    auto font = readBMFont(fntFile, error);
    if (!font) {
        reportResourceError(error);
        return nullptr;
    }
    c.emplace(fntFile, font);
    return font;
}

void clearFontCache() {
    fontCache().clear();
}

}  // namespace engine
