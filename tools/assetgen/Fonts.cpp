// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

#include "Draw.h"

namespace assetgen {

namespace {

struct FaceFile {
    const char* path;
    int index;
};

constexpr FaceFile kFiles[] = {
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
};

cairo_font_face_t* face(Face f) {
    static FT_Library lib = nullptr;
    static cairo_font_face_t* faces[3] = {};
    int i = static_cast<int>(f);
    if (faces[i])
        return faces[i];
    if (!lib && FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "assetgen: cannot start FreeType\n");
        std::exit(1);
    }
    FT_Face ft = nullptr;
    if (FT_New_Face(lib, kFiles[i].path, kFiles[i].index, &ft) != 0) {
        std::fprintf(stderr, "assetgen: cannot open font %s (install the font packages)\n",
                     kFiles[i].path);
        std::exit(1);
    }
    // Faces live for the whole run; cairo keeps its own reference.
    faces[i] = cairo_ft_font_face_create_for_ft_face(ft, 0);
    return faces[i];
}

}  // namespace

void selectFont(cairo_t* cr, Face f, double size) {
    cairo_set_font_face(cr, face(f));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    // No hinting: glyph shapes then do not depend on the FreeType build's hinter.
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

namespace {
cairo_t* scratch() {
    static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    static cairo_t* cr = cairo_create(s);
    return cr;
}
}  // namespace

TextSize measureText(const TextStyle& s, const std::string& utf8) {
    cairo_t* cr = scratch();
    selectFont(cr, s.face, s.size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    return {te.x_advance, fe.ascent, fe.descent};
}

TextStyle fitted(TextStyle s, const std::string& utf8, double maxWidth) {
    while (s.size > 8 && measureText(s, utf8).width + 2 * s.outlineWidth > maxWidth)
        s.size -= 1;
    return s;
}

void drawText(cairo_t* cr, const TextStyle& s, const std::string& utf8, double x, double cy) {
    TextSize ts = measureText(s, utf8);
    double left = x;
    if (s.align == Align::Centre)
        left = x - ts.width / 2;
    if (s.align == Align::Right)
        left = x - ts.width;
    // Centre on the caps/ideograph body rather than the full line box.
    double baseline = cy + (ts.ascent - ts.descent) / 2 - s.size * 0.06;
    cairo_save(cr);
    selectFont(cr, s.face, s.size);
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, left, baseline);
        cairo_text_path(c, utf8.c_str());
    };
    if (s.glowRadius > 0)
        glow(cr, path, s.glowColour, s.glowRadius);
    if (s.outlineWidth > 0)
        stroke(cr, path, s.outline, s.outlineWidth * 2);
    if (s.fillBottom.a > 0)
        fillVertical(cr, path, baseline - ts.ascent * 0.85, baseline, s.fill, s.fillBottom);
    else
        fill(cr, path, s.fill);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, utf8.c_str(), &ink);
    double o = s.outlineWidth;
    addMark(cr, MarkKind::Text, left + ink.x_bearing - o, baseline + ink.y_bearing - o,
            left + ink.x_bearing + ink.width + o, baseline + ink.y_bearing + ink.height + o, utf8);
    cairo_restore(cr);
}

}  // namespace assetgen
