// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {

Rgba hex(uint32_t rgb, double a) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

Rgba mix(Rgba x, Rgba y, double t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

Rgba lighter(Rgba c, double t) {
    return mix(c, {1, 1, 1, c.a}, t);
}
Rgba darker(Rgba c, double t) {
    return mix(c, {0, 0, 0, c.a}, t);
}
Rgba withAlpha(Rgba c, double a) {
    return {c.r, c.g, c.b, a};
}

Rgba hsv(double h, double s, double v) {
    h = std::fmod(h, 360.0) / 60.0;
    int i = static_cast<int>(h);
    double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

void setColour(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

Canvas::Canvas(int w, int h) : mW(w), mH(h) {
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "assetgen: bad canvas size %dx%d\n", w, h);
        std::abort();
    }
    mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    mCr = cairo_create(mSurface);
    cairo_set_antialias(mCr, CAIRO_ANTIALIAS_GOOD);
    mMarks = std::make_unique<Marks>();
    attachMarks(mCr, mMarks.get());
}

Canvas::Canvas(Canvas&& o) noexcept
    : mW(o.mW), mH(o.mH), mSurface(o.mSurface), mCr(o.mCr), mMarks(std::move(o.mMarks)) {
    o.mSurface = nullptr;
    o.mCr = nullptr;
}

Canvas::~Canvas() {
    if (mCr)
        cairo_destroy(mCr);
    if (mSurface)
        cairo_surface_destroy(mSurface);
}

std::vector<uint8_t> Canvas::rgba() {
    cairo_surface_flush(mSurface);
    const unsigned char* data = cairo_image_surface_get_data(mSurface);
    int stride = cairo_image_surface_get_stride(mSurface);
    std::vector<uint8_t> out(static_cast<size_t>(mW) * mH * 4);
    for (int y = 0; y < mH; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < mW; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            uint8_t* o = &out[(static_cast<size_t>(y) * mW + x) * 4];
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // cairo stores premultiplied colour; PNG wants it straight.
            o[0] = static_cast<uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
            o[1] = static_cast<uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
            o[2] = static_cast<uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

void Canvas::paste(Canvas& other, double x, double y, double alpha) {
    cairo_save(mCr);
    cairo_set_source_surface(mCr, other.surface(), x, y);
    cairo_paint_with_alpha(mCr, alpha);
    cairo_restore(mCr);
    for (const Mark& m : other.marks())
        addMark(mCr, m.kind, x + m.x0, y + m.y0, x + m.x1, y + m.y1, m.text);
}

}  // namespace assetgen
