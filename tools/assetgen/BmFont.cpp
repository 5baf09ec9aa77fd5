// SPDX-License-Identifier: MIT
#include "BmFont.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Draw.h"
#include "Fonts.h"

namespace assetgen {

namespace {

struct Glyph {
    unsigned id;
    std::string text;
    int x, y, w, h, advance;
    double bearing;
};

// Decodes one UTF-8 sequence at s[i], advancing i.
unsigned decode(const std::string& s, size_t& i) {
    unsigned char c = s[i++];
    if (c < 0x80)
        return c;
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : 1;
    unsigned cp = c & (0x3f >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k)
        cp = (cp << 6) | (s[i++] & 0x3f);
    return cp;
}

}  // namespace

void writeBmFont(Output& out, const std::string& rel, const BmFontStyle& st) {
    Canvas probe(4, 4);
    selectFont(probe.cr(), Face::SansBold, st.size);
    cairo_font_extents_t fe;
    cairo_font_extents(probe.cr(), &fe);
    const double o = st.outlineWidth;
    const int lineHeight = static_cast<int>(std::ceil(fe.ascent + fe.descent + 2 * o));
    const int base = static_cast<int>(std::ceil(fe.ascent + o));

    std::vector<Glyph> glyphs;
    for (size_t i = 0; i < st.chars.size();) {
        size_t from = i;
        unsigned cp = decode(st.chars, i);
        std::string t = st.chars.substr(from, i - from);
        cairo_text_extents_t te;
        cairo_text_extents(probe.cr(), t.c_str(), &te);
        int w =
            static_cast<int>(std::ceil(std::max(te.x_advance, te.width + te.x_bearing) + 2 * o));
        int adv = static_cast<int>(std::lround(te.x_advance + o));
        glyphs.push_back({cp, t, 0, 0, std::max(w, 1), lineHeight, adv, 0});
    }
    // Lay glyphs out on rows of a page at most 256 wide.
    const int pageW = 256, gap = 2;
    int x = gap, y = gap;
    for (auto& g : glyphs) {
        if (x + g.w + gap > pageW) {
            x = gap;
            y += lineHeight + gap;
        }
        g.x = x;
        g.y = y;
        x += g.w + gap;
    }
    int pageH = 16;
    while (pageH < y + lineHeight + gap)
        pageH *= 2;

    Canvas page(pageW, pageH);
    cairo_t* cr = page.cr();
    for (const auto& g : glyphs) {
        cairo_save(cr);
        cairo_rectangle(cr, g.x, g.y, g.w, g.h);
        cairo_clip(cr);
        selectFont(cr, Face::SansBold, st.size);
        double bx = g.x + o, by = g.y + base;
        auto path = [&](cairo_t* c) {
            cairo_move_to(c, bx, by);
            cairo_text_path(c, g.text.c_str());
        };
        stroke(cr, path, st.outline, 2 * o);
        fillVertical(cr, path, by - fe.ascent * 0.8, by, st.top, st.bottom);
        cairo_restore(cr);
    }

    std::string slash = rel.substr(0, rel.find_last_of('/') + 1);
    std::string stem = rel.substr(slash.size(), rel.size() - slash.size() - 4);
    std::string pageName = stem + ".png";
    out.png(slash + pageName, page);

    std::string s;
    char line[256];
    std::snprintf(line, sizeof line,
                  "info face=\"tavenor\" size=%d bold=1 italic=0 charset=\"\" unicode=1 "
                  "stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=%d,%d outline=%d\n",
                  static_cast<int>(st.size), gap, gap, static_cast<int>(o));
    s += line;
    std::snprintf(line, sizeof line,
                  "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight,
                  base, pageW, pageH);
    s += line;
    s += "page id=0 file=\"" + pageName + "\"\n";
    s += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (const auto& g : glyphs) {
        std::snprintf(line, sizeof line,
                      "char id=%u x=%d y=%d width=%d height=%d xoffset=0 yoffset=0 xadvance=%d "
                      "page=0 chnl=15\n",
                      g.id, g.x, g.y, g.w, g.h, g.advance);
        s += line;
    }
    out.text(rel, s);
}

}  // namespace assetgen
