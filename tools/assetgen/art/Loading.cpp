// SPDX-License-Identifier: MIT
// The two loading covers: the hub's still picture "loadlayer/loadbg-1.png" and the
// pre-battle cover "gameloadlayer/zhandouqian/zhandouqian.csb", both full screen.

#include <cmath>
#include <string>

#include "Draw.h"
#include "Rig.h"
#include "art/Art.h"
#include "art/Characters.h"
#include "art/Scenery.h"
#include "art/Ui.h"

namespace assetgen {

namespace {

void hubCover(Output& out) {
    Canvas c(1280, 720);
    cairo_t* cr = c.cr();
    skyGradient(cr, 1280, 720, hex(0x2a5aa0), hex(0xa8d8ff));
    hills(cr, 1280, 720, 430, 40, 0.8, hex(0x6aa070), hex(0x3a7048));
    hills(cr, 1280, 720, 560, 25, 2.0, hex(0xc8b48a), hex(0x8a7450));
    PanelStyle p = woodPanel();
    p.radius = 30;
    panel(cr, 340, 170, 600, 220, p);
    TextStyle t = captionStyle(84, hex(0xfff0c0), hex(0x3a1a00));
    t.fillBottom = hex(0xf0b040);
    drawText(cr, t, "英雄基地", 640, 260);
    drawText(cr, captionStyle(30, hex(0xffe0a0), hex(0x3a1a00)), "正在进入...", 640, 340);
    paintHero(cr, 0, 1, 220, 520, 1.6);
    cairo_save(cr);
    cairo_translate(cr, 2 * 1060, 0);
    cairo_scale(cr, -1, 1);
    paintHero(cr, 4, 1, 1060, 520, 1.6);
    cairo_restore(cr);
    out.png("loadlayer/loadbg-1.png", c);
}

void battleCover(Output& out) {
    Rig r(out, "gameloadlayer/zhandouqian");
    {
        Canvas bg(1280, 720);
        cairo_t* cr = bg.cr();
        // Two halves meeting on a diagonal: the heroes' blue against the monsters' red.
        fill(
            cr,
            [](cairo_t* k) {
                polygon(k, {{0, 0}, {760, 0}, {520, 720}, {0, 720}});
            },
            hex(0x1a3a7a));
        fill(
            cr,
            [](cairo_t* k) {
                polygon(k, {{760, 0}, {1280, 0}, {1280, 720}, {520, 720}});
            },
            hex(0x7a1a2a));
        stroke(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 760, 0);
                cairo_line_to(k, 520, 720);
            },
            hex(0xffe28a), 10);
        for (int h = 0; h < 3; ++h)
            paintHero(cr, h, 1, 140 + h * 150, 520 - (h % 2) * 40, 1.7);
        fillRadial(
            cr, [](cairo_t* k) { cairo_rectangle(k, 0, 0, 1280, 720); }, 640, 360, 800,
            hex(0x000000, 0.0), hex(0x000000, 0.55));
        r.part("", "bg", bg, 0, 0, 0);
    }
    {
        Canvas ring(360, 360);
        cairo_t* cr = ring.cr();
        for (int i = 0; i < 16; ++i) {
            double a0 = i * M_PI / 8, a1 = a0 + M_PI / 12;
            stroke(
                cr, [&](cairo_t* k) { cairo_arc(k, 180, 180, 165, a0, a1); }, hex(0xffe28a, 0.9),
                9);
        }
        stroke(
            cr, [](cairo_t* k) { ellipse(k, 180, 180, 148, 148); }, hex(0xffffff, 0.4), 3);
        r.part("", "ring", ring, 160, 40, 1);
    }
    {
        Canvas emblem(260, 260);
        cairo_t* cr = emblem.cr();
        auto shield = [](cairo_t* k) {
            cairo_move_to(k, 130, 14);
            cairo_curve_to(k, 170, 34, 210, 36, 236, 36);
            cairo_curve_to(k, 236, 150, 200, 210, 130, 246);
            cairo_curve_to(k, 60, 210, 24, 150, 24, 36);
            cairo_curve_to(k, 50, 36, 90, 34, 130, 14);
            cairo_close_path(k);
        };
        fillVertical(cr, shield, 14, 246, hex(0x5a8ad0), hex(0x1a2a5a));
        stroke(cr, shield, hex(0xffe28a), 8);
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, 130, 130);
            cairo_rotate(cr, side * 0.75);
            fillVertical(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-9, -100}, {0, -116}, {9, -100}, {9, 40}, {-9, 40}});
                },
                -116, 40, hex(0xffffff), hex(0x9aa8c0));
            fill(
                cr, [](cairo_t* k) { cairo_rectangle(k, -28, 40, 56, 12); }, hex(0xe0b84a));
            fill(
                cr, [](cairo_t* k) { cairo_rectangle(k, -7, 52, 14, 36); }, hex(0x5a3a20));
            cairo_restore(cr);
        }
        r.part("", "emblem", emblem, 160, 40, 2);
    }
    {
        TextStyle t = captionStyle(76, hex(0xfff6d0), hex(0x3a0a10));
        t.fillBottom = hex(0xffb040);
        t.glowColour = hex(0xff6a30, 0.7);
        t.glowRadius = 10;
        Canvas title = captionBox("战斗准备!", t, 520, 110);
        r.part("", "title", title, 160, -200, 3);
    }
    {
        Canvas tips = captionBox("OK键开炮  上键主武器  左键英雄  右键皮肤  下键修理  1键自动攻击",
                                 captionStyle(24, hex(0xe8eef8)), 1100, 44);
        r.part("", "tips", tips, 0, -300, 3);
    }
    {
        Canvas barBg(520, 26);
        fill(
            barBg.cr(), [](cairo_t* k) { roundRect(k, 1, 1, 518, 24, 11); }, hex(0x000000, 0.6));
        stroke(
            barBg.cr(), [](cairo_t* k) { roundRect(k, 1, 1, 518, 24, 11); }, hex(0xffe28a), 2.5);
        r.part("", "barbg", barBg, 160, -255, 3);
        Canvas bar(508, 16);
        fillVertical(
            bar.cr(), [](cairo_t* k) { roundRect(k, 0, 0, 508, 16, 7); }, 0, 16, hex(0xfff0a0),
            hex(0xf09a20));
        // Anchored at its left end, so growing its x scale fills it from the left.
        r.part("", "bar", bar, 160 - 254, -255, 4, 0.0, 0.5);
    }
    int d1 = r.anim("D1", 60);
    r.spin(d1, "ring", 60, 0.5);
    r.pulse(d1, "emblem", 60, 1.08, 1.08);
    r.pulse(d1, "title", 60, 1.06, 1.06);
    r.key(d1, "bar", Prop::Scale, 0, Vec2{0.05, 1});
    r.key(d1, "bar", Prop::Scale, 59, Vec2{1, 1});
    int d2 = r.anim("D2", 30);
    r.key(d2, "title", Prop::Scale, 0, Vec2{1, 1});
    r.key(d2, "title", Prop::Scale, 12, Vec2{1.35, 1.35});
    r.key(d2, "title", Prop::Scale, 29, Vec2{1, 1});
    r.key(d2, "bar", Prop::Scale, 0, Vec2{1, 1});
    r.key(d2, "emblem", Prop::Rotation, 0, 0.0);
    r.key(d2, "emblem", Prop::Rotation, 15, 8.0);
    r.key(d2, "emblem", Prop::Rotation, 29, 0.0);
    r.write("zhandouqian.csb");
}

}  // namespace

void makeLoading(Output& out) {
    hubCover(out);
    battleCover(out);
}

}  // namespace assetgen
