// SPDX-License-Identifier: MIT
// The title menu's pictures (folder "gameloadscene") and its splash "db_sp.jpg". The menu
// sits at (W/2, H/8): the plate, the option caption, the arrows either side of it and the
// rising particles all share that centre; the shine sweeps the logo at (W/2, 7H/8 + 10).

#include <cmath>
#include <string>

#include "Draw.h"
#include "ImageWriters.h"
#include "art/Art.h"
#include "art/Characters.h"
#include "art/Scenery.h"
#include "art/Ui.h"

namespace assetgen {

namespace {

const std::string kDir = "gameloadscene/";

void logo(cairo_t* cr, double cx, double cy, double scale) {
    TextStyle t;
    t.face = Face::SansBold;
    t.size = 110 * scale;
    t.fill = hex(0xfff6c0);
    t.fillBottom = hex(0xf0a020);
    t.outline = hex(0x4a1a00);
    t.outlineWidth = 7 * scale;
    t.glowColour = hex(0xffb040, 0.7);
    t.glowRadius = 14 * scale;
    drawText(cr, t, "TAVENOR", cx, cy);
    TextStyle sub = captionStyle(40 * scale, hex(0xffffff), hex(0x2a1040));
    drawText(cr, sub, "英雄守卫战", cx, cy + 88 * scale);
}

void background(Output& out) {
    Canvas c(1280, 720);
    cairo_t* cr = c.cr();
    skyGradient(cr, 1280, 720, hex(0x140c3a), hex(0xd0608a));
    starField(cr, 1280, 380, 140, 3);
    hills(cr, 1280, 720, 470, 50, 2.2, hex(0x3a2050), hex(0x1a1030));
    // A castle on the horizon.
    fill(
        cr,
        [](cairo_t* k) {
            polygon(k, {{440, 470},
                        {440, 330},
                        {470, 330},
                        {470, 300},
                        {500, 300},
                        {500, 330},
                        {560, 330},
                        {560, 260},
                        {600, 230},
                        {640, 200},
                        {680, 230},
                        {720, 260},
                        {720, 330},
                        {780, 330},
                        {780, 300},
                        {810, 300},
                        {810, 330},
                        {840, 330},
                        {840, 470}});
        },
        hex(0x24143a));
    for (double x : {520.0, 640.0, 760.0})
        fill(
            cr, [&](cairo_t* k) { roundRect(k, x - 10, 360, 20, 30, 8); }, hex(0xffd060, 0.9));
    hills(cr, 1280, 720, 560, 30, 0.4, hex(0x2a1840), hex(0x0a0618));
    // Three heroes either side watch the menu.
    const double xs[6] = {110, 230, 350, 930, 1050, 1170};
    for (int h = 0; h < 6; ++h) {
        cairo_save(cr);
        if (h >= 3) {
            cairo_translate(cr, 2 * xs[h], 0);
            cairo_scale(cr, -1, 1);
        }
        paintHero(cr, h, 1, xs[h], 560 + (h % 3 == 1 ? 30 : 0), 1.45);
        cairo_restore(cr);
    }
    logo(cr, 640, 70, 0.95);
    out.png(kDir + "background-1.png", c);
}

void menuPieces(Output& out) {
    for (int lit = 0; lit <= 1; ++lit) {
        Canvas c(460, 130);
        cairo_t* cr = c.cr();
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 230, 65, 228, 62); }, 230, 65, 228,
            hex(lit ? 0xffd080 : 0x8a7ab0, lit ? 0.85 : 0.5), hex(0x000000, 0.0));
        auto plate = [](cairo_t* k) { roundRect(k, 70, 30, 320, 70, 32); };
        fillVertical(cr, plate, 30, 100, hex(lit ? 0x6a3aa0 : 0x3a2a5a),
                     hex(lit ? 0x2a1050 : 0x1a1030));
        stroke(cr, plate, hex(lit ? 0xffe28a : 0x8a7aa0), lit ? 4 : 3);
        out.png(kDir + "transfiguration_" + std::to_string(lit + 1) + ".png", c);
    }
    for (auto [file, text] : {std::pair{"starttip.png", "开始游戏"}, {"exittip.png", "退出游戏"}}) {
        TextStyle t = captionStyle(44, hex(0xfff6d0), hex(0x3a1040));
        t.fillBottom = hex(0xffc040);
        t.glowColour = hex(0xffb040, 0.6);
        t.glowRadius = 6;
        Canvas cap = captionBox(text, t, 260, 70);
        out.png(kDir + file, cap);
    }
    // Arrows: frames of 363 x 41, pointing in at the caption from both sides.
    for (int f = 1; f <= 2; ++f) {
        Canvas c(363, 41);
        cairo_t* cr = c.cr();
        double in = f == 2 ? 10 : 0;
        for (int side : {-1, 1}) {
            double x = side < 0 ? 20 + in : 343 - in;
            auto a = [&](cairo_t* k) { arrowShape(k, x, 20.5, 34, side < 0 ? 3 : 2); };
            fillVertical(cr, a, 3, 38, hex(0xfff6c0), hex(0xf0a020));
            stroke(cr, a, hex(0x4a1a00), 2);
        }
        out.png(kDir + "arrow_" + std::to_string(f) + ".png", c);
    }
    // Particles: frames of 170 x 441; sparks rise a twelfth of the height per frame.
    constexpr int kSparks = 16;
    double sx[kSparks], sy[kSparks], sr[kSparks];
    unsigned seed = 11;
    auto next = [&]() {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7fff) / 32767.0;
    };
    for (int i = 0; i < kSparks; ++i) {
        sx[i] = 20 + next() * 130;
        sy[i] = next() * 441;
        sr[i] = 3 + next() * 5;
    }
    for (int f = 1; f <= 12; ++f) {
        Canvas c(170, 441);
        cairo_t* cr = c.cr();
        for (int i = 0; i < kSparks; ++i) {
            double y = std::fmod(sy[i] - (f - 1) * 441.0 / 12 + 441, 441.0);
            double fade = std::min(1.0, y / 120.0);  // dimmer near the top
            Rgba col = withAlpha(i % 2 ? hex(0xffd060) : hex(0xffa0e0), 0.9 * fade);
            fillRadial(
                cr, [&](cairo_t* k) { ellipse(k, sx[i], y, sr[i] * 2.5, sr[i] * 2.5); }, sx[i], y,
                sr[i] * 2.5, col, withAlpha(col, 0.0));
            fill(
                cr, [&](cairo_t* k) { ellipse(k, sx[i], y, sr[i] * 0.6, sr[i] * 0.6); },
                hex(0xffffff, fade));
        }
        out.png(kDir + "particle_" + std::to_string(f) + ".png", c);
    }
    // Shine: frames of 473 x 159; a bright band sweeps left to right over the logo.
    for (int f = 1; f <= 5; ++f) {
        Canvas c(473, 159);
        cairo_t* cr = c.cr();
        double x = -60 + (f - 1) * 140;
        cairo_pattern_t* p = cairo_pattern_create_linear(x - 60, 0, x + 60, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 0.9, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_new_path(cr);
        polygon(cr, {{x - 40, 0}, {x + 80, 0}, {x + 40, 159}, {x - 80, 159}});
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        sparkle(cr, x + 20, 40 + f * 12, 14, hex(0xffffff, 0.9));
        out.png(kDir + "fresh_" + std::to_string(f) + ".png", c);
    }
    Canvas shade(1280, 720);
    {
        cairo_t* cr = shade.cr();
        fillRadial(
            cr, [](cairo_t* k) { cairo_rectangle(k, 0, 0, 1280, 720); }, 640, 360, 760,
            hex(0x000000, 0.15), hex(0x000000, 0.75));
    }
    out.png(kDir + "shadow.png", shade);
}

void splash(Output& out) {
    Canvas c(1280, 720);
    cairo_t* cr = c.cr();
    skyGradient(cr, 1280, 720, hex(0x1a1040), hex(0x3a1a5a));
    for (int i = 0; i < 24; ++i) {
        double a = i * M_PI / 12;
        fill(
            cr,
            [&](cairo_t* k) {
                polygon(k, {{640, 330},
                            {640 + 900 * std::cos(a - 0.05), 330 + 900 * std::sin(a - 0.05)},
                            {640 + 900 * std::cos(a + 0.05), 330 + 900 * std::sin(a + 0.05)}});
            },
            hex(0xffffff, 0.05));
    }
    logo(cr, 640, 300, 1.2);
    drawText(cr, captionStyle(30, hex(0xe8e0ff)), "用遥控器即可畅玩", 640, 560);
    out.jpg("startscene/db_sp.jpg", c);
}

}  // namespace

void makeTitle(Output& out) {
    background(out);
    menuPieces(out);
    splash(out);
}

bool writeTvBanner(const std::string& path) {
    Canvas c(320, 180);
    cairo_t* cr = c.cr();
    skyGradient(cr, 320, 180, hex(0x140c3a), hex(0xd0608a));
    starField(cr, 320, 100, 40, 3);
    hills(cr, 320, 180, 140, 14, 2.2, hex(0x3a2050), hex(0x1a1030));
    logo(cr, 160, 70, 0.48);
    return writePng(path, c);
}

}  // namespace assetgen
