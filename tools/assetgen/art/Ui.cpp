// SPDX-License-Identifier: MIT
#include "Ui.h"

#include <cmath>

namespace assetgen {

TextStyle captionStyle(double size, Rgba fill, Rgba outline) {
    TextStyle s;
    s.face = Face::Hei;
    s.size = size;
    s.fill = fill;
    s.outline = outline;
    s.outlineWidth = std::max(1.5, size / 12);
    return s;
}

Canvas captionImage(const std::string& text, const TextStyle& st, int padX, int padY) {
    TextSize ts = measureText(st, text);
    int w =
        static_cast<int>(std::ceil(ts.width + 2 * st.outlineWidth + 2 * st.glowRadius)) + 2 * padX;
    int h = static_cast<int>(std::ceil(st.size * 1.25 + 2 * st.outlineWidth + 2 * st.glowRadius)) +
            2 * padY;
    Canvas c(w, h);
    TextStyle s = st;
    s.align = Align::Centre;
    drawText(c.cr(), s, text, w / 2.0, h / 2.0);
    return c;
}

Canvas captionBox(const std::string& text, TextStyle st, int w, int h) {
    Canvas c(w, h);
    st = fitted(st, text, w - 8);
    st.align = Align::Centre;
    drawText(c.cr(), st, text, w / 2.0, h / 2.0);
    return c;
}

Canvas tipBanner(const std::string& text, Rgba accent, int w, int h, const std::string& sub) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    PanelStyle p;
    p.top = hex(0x2a1f3d, 0.92);
    p.bottom = hex(0x120c1e, 0.92);
    p.border = accent;
    p.borderWidth = 3;
    p.radius = h / 2.5;
    p.glowColour = withAlpha(accent, 0.6);
    p.glowRadius = 6;
    panel(cr, 0, 0, w, h, p);
    TextStyle t = captionStyle(sub.empty() ? h * 0.42 : h * 0.34, lighter(accent, 0.55));
    t = fitted(t, text, w - 40);
    drawText(cr, t, text, w / 2.0, sub.empty() ? h / 2.0 : h * 0.38);
    if (!sub.empty()) {
        TextStyle s2 = fitted(captionStyle(h * 0.22, hex(0xf0f0f0)), sub, w - 40);
        drawText(cr, s2, sub, w / 2.0, h * 0.72);
    }
    return c;
}

void panelTitle(cairo_t* cr, const std::string& text, double x, Rgba colour) {
    fill(
        cr, [x](cairo_t* k) { roundRect(k, x - 100, -2, 200, 40, 16); }, colour);
    addMark(cr, MarkKind::Plate, x - 100, 0, x + 100, 38);
    drawText(cr, captionStyle(26, hex(0xffe28a)), text, x, 20);
}

Canvas button(const std::string& text, int w, int h, Rgba base, double lit) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    PanelStyle p;
    p.top = lighter(base, 0.35);
    p.bottom = darker(base, 0.25);
    p.border = darker(base, 0.55);
    p.borderWidth = 3;
    p.radius = h / 3.0;
    p.glowRadius = 7;
    p.glowColour = hex(0xffffff, 0);
    if (lit > 0)
        p = litStyle(p, lit);
    panel(cr, 0, 0, w, h, p);
    // Sized to keep inside the border, lit or not.
    TextStyle t =
        captionStyle(h * 0.42, lit > 0 ? hex(0xfffbe0) : hex(0xffffff), darker(base, 0.7));
    if (lit > 0) {
        t.glowColour = hex(0xffe680, 0.8);
        t.glowRadius = 4;
    }
    t = fitted(t, text, w - 24);
    drawText(cr, t, text, w / 2.0, h / 2.0);
    return c;
}

Canvas selectionFrame(int w, int h, Rgba colour, double lit, double radius) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    double g = 7;
    auto path = [&](cairo_t* k) { roundRect(k, g, g, w - 2 * g, h - 2 * g, radius); };
    Rgba col = lit > 0 ? lighter(colour, 0.45) : colour;
    if (lit > 0)
        glow(cr, path, hex(0xfff0a0, 0.9), g);
    stroke(cr, path, darker(col, 0.5), lit > 0 ? 7 : 6);
    stroke(cr, path, col, lit > 0 ? 4.5 : 3.5);
    // Corner brackets make the frame read as a cursor.
    double L = std::min(w, h) * 0.22;
    Rgba cc = lit > 0 ? hex(0xffffff) : lighter(col, 0.3);
    for (int sx : {0, 1})
        for (int sy : {0, 1}) {
            double x = sx ? w - g : g, y = sy ? h - g : g;
            double dx = sx ? -L : L, dy = sy ? -L : L;
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x + dx, y);
                    cairo_line_to(k, x, y);
                    cairo_line_to(k, x, y + dy);
                },
                cc, 5);
        }
    return c;
}

Canvas arrowIcon(int size, int direction, Rgba colour, double lit) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    double m = size / 2.0;
    auto shape = [&](cairo_t* k) { arrowShape(k, m, m, size * 0.72, direction); };
    if (lit > 0)
        glow(cr, shape, hex(0xfff0a0, 0.9), size * 0.1);
    fillVertical(cr, shape, 0, size, lighter(colour, 0.5), darker(colour, 0.2));
    stroke(cr, shape, darker(colour, 0.6), 2.5);
    return c;
}

Canvas keyIcon(int size, int direction, const std::string& label) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    auto body = [&](cairo_t* k) { roundRect(k, 3, 3, size - 6, size - 6, size * 0.22); };
    fillVertical(cr, body, 3, size - 3, hex(0x5d6b86), hex(0x2a3246));
    stroke(cr, body, hex(0xd8e2f5), 2.5);
    if (direction >= 0) {
        auto a = [&](cairo_t* k) { arrowShape(k, size / 2.0, size / 2.0, size * 0.5, direction); };
        fill(cr, a, hex(0xffffff));
    } else {
        TextStyle t = captionStyle(size * 0.36, hex(0xffffff), hex(0x1a2030));
        t.face = Face::SansBold;
        drawText(cr, fitted(t, label, size - 10), label, size / 2.0, size / 2.0);
    }
    return c;
}

Canvas padlock(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_scale(cr, w / 70.0, h / 80.0);
    stroke(
        cr, [](cairo_t* k) { cairo_arc(k, 35, 32, 18, M_PI, 2 * M_PI); }, hex(0x2a2a30), 11);
    stroke(
        cr, [](cairo_t* k) { cairo_arc(k, 35, 32, 18, M_PI, 2 * M_PI); }, hex(0xc8ccd8), 7);
    fillVertical(
        cr, [](cairo_t* k) { roundRect(k, 8, 32, 54, 42, 8); }, 32, 74, hex(0xffd860),
        hex(0xc08a10));
    stroke(
        cr, [](cairo_t* k) { roundRect(k, 8, 32, 54, 42, 8); }, hex(0x4a3000), 2.5);
    fill(
        cr, [](cairo_t* k) { ellipse(k, 35, 50, 6, 6); }, hex(0x3a2400));
    fill(
        cr, [](cairo_t* k) { cairo_rectangle(k, 33, 52, 4, 12); }, hex(0x3a2400));
    return c;
}

PanelStyle bluePanel() {
    PanelStyle p;
    p.top = hex(0x34507f);
    p.bottom = hex(0x19243f);
    p.border = hex(0xd9b45a);
    p.borderWidth = 5;
    p.radius = 22;
    return p;
}

PanelStyle woodPanel() {
    PanelStyle p;
    p.top = hex(0x9a6a3a);
    p.bottom = hex(0x5c3a1c);
    p.border = hex(0xf0cf7a);
    p.borderWidth = 5;
    p.radius = 18;
    return p;
}

}  // namespace assetgen
