// SPDX-License-Identifier: MIT
#include "Scenery.h"

#include <cmath>

#include "Draw.h"

namespace assetgen {

void hills(cairo_t* cr, double width, double height, double baseY, double amp, double phase,
           Rgba top, Rgba bottom) {
    auto p = [&](cairo_t* k) {
        cairo_move_to(k, 0, height);
        for (double x = 0; x <= width; x += 8) {
            double y = baseY + amp * (0.55 * std::sin(x / 173.0 + phase) +
                                      0.3 * std::sin(x / 71.0 + 2 * phase) +
                                      0.15 * std::sin(x / 31.0 + 3 * phase));
            cairo_line_to(k, x, y);
        }
        cairo_line_to(k, width, height);
        cairo_close_path(k);
    };
    fillVertical(cr, p, baseY - amp, height, top, bottom);
}

void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
    auto p = [&](cairo_t* k) {
        ellipse(k, cx - 0.6 * s, cy + 0.1 * s, 0.5 * s, 0.32 * s);
        ellipse(k, cx, cy - 0.1 * s, 0.6 * s, 0.45 * s);
        ellipse(k, cx + 0.65 * s, cy + 0.12 * s, 0.45 * s, 0.3 * s);
        ellipse(k, cx, cy + 0.2 * s, 1.0 * s, 0.25 * s);
    };
    fillVertical(cr, p, cy - 0.6 * s, cy + 0.45 * s, hex(0xffffff, alpha), hex(0xdbe6f5, alpha));
}

void pine(cairo_t* cr, double x, double groundY, double h, Rgba c) {
    fill(
        cr,
        [&](cairo_t* k) { cairo_rectangle(k, x - h * 0.05, groundY - h * 0.2, h * 0.1, h * 0.2); },
        hex(0x5a3a22));
    for (int i = 0; i < 3; ++i) {
        double y0 = groundY - h * (0.15 + 0.27 * i);
        double w = h * (0.42 - 0.1 * i);
        fill(
            cr,
            [&](cairo_t* k) {
                polygon(k, {{x - w, y0}, {x, y0 - h * 0.42}, {x + w, y0}});
            },
            darker(c, 0.08 * i));
    }
}

void skyGradient(cairo_t* cr, double w, double h, Rgba top, Rgba bottom) {
    fillVertical(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 0, 0, w, h); }, 0, h, top, bottom);
}

void starField(cairo_t* cr, double w, double h, int count, unsigned seed) {
    unsigned s = seed;
    auto next = [&]() {
        s = s * 1103515245u + 12345u;
        return ((s >> 16) & 0x7fff) / 32767.0;
    };
    for (int i = 0; i < count; ++i) {
        double x = next() * w, y = next() * h, r = 0.8 + next() * 1.8;
        fill(
            cr, [&](cairo_t* k) { ellipse(k, x, y, r, r); }, hex(0xffffff, 0.5 + 0.5 * next()));
    }
}

}  // namespace assetgen
