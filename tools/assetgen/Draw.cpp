// SPDX-License-Identifier: MIT
#include "Draw.h"

#include <cmath>

namespace assetgen {

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, pts[i].first, pts[i].second);
        else
            cairo_line_to(cr, pts[i].first, pts[i].second);
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < points * 2; ++i) {
        double a = -M_PI / 2 + turn + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    polygon(cr, pts);
}

void fillVertical(cairo_t* cr, const PathFn& path, double y0, double y1, Rgba top, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, const PathFn& path, double cx, double cy, double r, Rgba inner,
                Rgba outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fill(cairo_t* cr, const PathFn& path, Rgba c) {
    cairo_new_path(cr);
    path(cr);
    setColour(cr, c);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, const PathFn& path, Rgba c, double width) {
    cairo_new_path(cr);
    path(cr);
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void glow(cairo_t* cr, const PathFn& path, Rgba c, double radius) {
    if (radius <= 0 || c.a <= 0)
        return;
    const int steps = 8;
    for (int i = steps; i >= 1; --i) {
        double w = 2 * radius * i / steps;
        stroke(cr, path, withAlpha(c, c.a * 0.22 * (1.0 - (i - 1.0) / steps)), w);
    }
}

void panel(cairo_t* cr, double x, double y, double w, double h, const PanelStyle& s) {
    double inset = s.glowRadius + s.borderWidth / 2;
    double px = x + inset, py = y + inset, pw = w - 2 * inset, ph = h - 2 * inset;
    auto body = [&](cairo_t* c) { roundRect(c, px, py, pw, ph, s.radius); };
    glow(cr, body, s.glowColour, s.glowRadius);
    fillVertical(cr, body, py, py + ph, s.top, s.bottom);
    // A light band across the upper part reads as a glossy surface.
    fillVertical(
        cr, [&](cairo_t* c) { roundRect(c, px + 3, py + 3, pw - 6, ph * 0.45, s.radius - 2); }, py,
        py + ph * 0.45, withAlpha(lighter(s.top, 0.6), 0.28), withAlpha(s.top, 0.0));
    stroke(cr, body, s.border, s.borderWidth);
    stroke(
        cr,
        [&](cairo_t* c) {
            roundRect(c, px + s.borderWidth, py + s.borderWidth, pw - 2 * s.borderWidth,
                      ph - 2 * s.borderWidth, std::max(2.0, s.radius - s.borderWidth));
        },
        withAlpha(lighter(s.border, 0.5), 0.45), 1.5);
    // Text on the panel keeps inside its border and the highlight line within it.
    double b = s.borderWidth + 1;
    addMark(cr, MarkKind::Plate, px + b, py + b, px + pw - b, py + ph - b);
}

PanelStyle litStyle(PanelStyle s, double amount) {
    s.top = lighter(s.top, 0.25 * amount);
    s.bottom = lighter(s.bottom, 0.18 * amount);
    s.border = lighter(hex(0xffe27a), 0.3 * amount);
    s.borderWidth += 1;
    s.glowColour = hex(0xffe27a, std::min(1.0, 0.75 * amount));
    return s;
}

void arrowShape(cairo_t* cr, double cx, double cy, double size, int direction) {
    double s = size / 2;
    std::vector<std::pair<double, double>> up = {
        {0, -s}, {s, 0}, {s * 0.4, 0}, {s * 0.4, s}, {-s * 0.4, s}, {-s * 0.4, 0}, {-s, 0}};
    std::vector<std::pair<double, double>> pts;
    for (auto [x, y] : up) {
        double rx = x, ry = y;
        switch (direction) {
            case 1:
                rx = x;
                ry = -y;
                break;
            case 2:
                rx = y;
                ry = x;
                break;
            case 3:
                rx = -y;
                ry = x;
                break;
            default:
                break;
        }
        pts.push_back({cx + rx, cy + ry});
    }
    polygon(cr, pts);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    fillRadial(
        cr, [&](cairo_t* c) { ellipse(c, cx, cy, r, r); }, cx - r * 0.3, cy - r * 0.3, r * 1.3,
        hex(0xfff3a0), hex(0xd99a16));
    stroke(
        cr, [&](cairo_t* c) { ellipse(c, cx, cy, r - 1, r - 1); }, hex(0x8a5a06), 2);
    stroke(
        cr, [&](cairo_t* c) { ellipse(c, cx, cy, r * 0.68, r * 0.68); }, hex(0xb87a0c, 0.9),
        std::max(1.5, r * 0.1));
    fill(
        cr, [&](cairo_t* c) { star(c, cx, cy, r * 0.42, r * 0.18, 5); }, hex(0xfff7c8));
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    fill(
        cr, [&](cairo_t* k) { star(k, cx, cy, r, r * 0.22, 4); }, c);
    fillRadial(
        cr, [&](cairo_t* k) { ellipse(k, cx, cy, r * 0.5, r * 0.5); }, cx, cy, r * 0.5,
        hex(0xffffff, 0.9), hex(0xffffff, 0.0));
}

}  // namespace assetgen
