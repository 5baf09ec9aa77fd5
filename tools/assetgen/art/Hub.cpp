// SPDX-License-Identifier: MIT
// The hub (folder "startscene"): background, the four cases with their lit variants, the
// sign, and the doors that open behind the selected case. The hub puts every editor file
// here at (W/2, H/2), so each door is drawn around its own case from there.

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

void background(Output& out) {
    Canvas c(1280, 720);
    cairo_t* cr = c.cr();
    skyGradient(cr, 1280, 720, hex(0x3a7ad0), hex(0xbfe4ff));
    for (auto [x, y, s] : {std::tuple{180.0, 60.0, 70.0}, {620, 40, 60}, {1050, 70, 80}})
        cloud(cr, x, y, s, 0.85);
    hills(cr, 1280, 720, 300, 40, 1.3, hex(0x8ac0a0), hex(0x5a9a78));
    // Castle wall across the middle, the cases hang on it.
    fillVertical(
        cr, [](cairo_t* k) { cairo_rectangle(k, 0, 160, 1280, 360); }, 160, 520, hex(0xb8a890),
        hex(0x8a7a66));
    for (int i = 0; i < 17; ++i)
        fill(
            cr, [&](cairo_t* k) { cairo_rectangle(k, i * 80, 130, 44, 36); }, hex(0xb8a890));
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 17; ++col) {
            double x = col * 80 + (row % 2) * 40, y = 170 + row * 40;
            stroke(
                cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, 80, 40); }, hex(0x6a5a48, 0.35), 2);
        }
    // Towers at both ends and a great gate behind the sign give the wall some depth.
    for (double x : {0.0, 1140.0}) {
        fillVertical(
            cr, [&](cairo_t* k) { cairo_rectangle(k, x, 90, 140, 430); }, 90, 520, hex(0xc8b8a0),
            hex(0x8a7a66));
        for (int i = 0; i < 3; ++i)
            fill(
                cr, [&](cairo_t* k) { cairo_rectangle(k, x + 8 + i * 48, 62, 32, 32); },
                hex(0xc8b8a0));
        fillRadial(
            cr, [&](cairo_t* k) { ellipse(k, x + 70, 330, 40, 40); }, x + 70, 330, 40,
            hex(0xffc040, 0.7), hex(0xffc040, 0.0));
        fill(
            cr,
            [&](cairo_t* k) {
                polygon(k, {{x + 62, 340}, {x + 78, 340}, {x + 74, 370}, {x + 66, 370}});
            },
            hex(0x5a3a20));
        fill(
            cr, [&](cairo_t* k) { ellipse(k, x + 70, 328, 8, 12); }, hex(0xffd060));
    }
    auto gate = [](cairo_t* k) {
        cairo_move_to(k, 470, 520);
        cairo_line_to(k, 470, 300);
        cairo_arc(k, 640, 300, 170, M_PI, 2 * M_PI);
        cairo_line_to(k, 810, 520);
        cairo_close_path(k);
    };
    fillVertical(cr, gate, 130, 520, hex(0x5a4a3a), hex(0x2a2018));
    stroke(cr, gate, hex(0x6a5a48), 10);
    for (int i = 1; i < 6; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 470 + i * 340 / 6.0, 520);
                cairo_line_to(k, 470 + i * 340 / 6.0, 200);
            },
            hex(0x1a1410, 0.6), 4);
    // Banners on the wall.
    for (double x : {330.0, 950.0}) {
        auto flag = [&](cairo_t* k) {
            polygon(k, {{x - 40, 190}, {x + 40, 190}, {x + 40, 330}, {x, 300}, {x - 40, 330}});
        };
        fillVertical(cr, flag, 190, 330, hex(0xd04040), hex(0x8a1a2a));
        stroke(cr, flag, hex(0xf0cf7a), 3);
        fill(
            cr, [&](cairo_t* k) { star(k, x, 245, 22, 9, 5); }, hex(0xffe28a));
    }
    // Courtyard floor.
    fillVertical(
        cr, [](cairo_t* k) { cairo_rectangle(k, 0, 520, 1280, 200); }, 520, 720, hex(0xc8b48a),
        hex(0x9a8460));
    for (int i = 0; i < 12; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 640 + (i - 6) * 60, 520);
                cairo_line_to(k, 640 + (i - 6) * 180, 720);
            },
            hex(0x7a6a4a, 0.3), 2);
    out.png("startscene/startbg.png", c);
}

// The gold counter's plate, 170 x 46 at (1158, 685): red digits read best on parchment, as
// in the buy boxes, and the coin on the left says what the number counts. The number is
// centred on x 1175 (x 102 here) and has room for six digits.
void goldPlate(Output& out) {
    Canvas c(170, 46);
    cairo_t* cr = c.cr();
    auto body = [](cairo_t* k) { roundRect(k, 2, 2, 166, 42, 16); };
    fillVertical(cr, body, 2, 44, hex(0xfff6dc), hex(0xf0dcb0));
    stroke(cr, body, hex(0x8a5a2a), 3);
    addMark(cr, MarkKind::Plate, 36, 4, 166, 42);
    coin(cr, 21, 23, 14);
    addMark(cr, MarkKind::Icon, 7, 9, 35, 37);
    out.png("startscene/goldplate.png", c);
}

struct CaseArt {
    const char* file;
    const char* caption;
    int w, h;
    uint32_t colour;
    int icon;  // 0 battle, 1 cannon, 2 hero, 3 skin
};

void caseIcon(cairo_t* cr, int icon, double cx, double cy, double s) {
    switch (icon) {
        case 0:
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, side * 0.7);
                fillVertical(
                    cr,
                    [&](cairo_t* k) {
                        polygon(k, {{-4 * s, -30 * s},
                                    {0, -38 * s},
                                    {4 * s, -30 * s},
                                    {4 * s, 14 * s},
                                    {-4 * s, 14 * s}});
                    },
                    -38 * s, 14 * s, hex(0xffffff), hex(0x9aa8c0));
                fill(
                    cr, [&](cairo_t* k) { cairo_rectangle(k, -12 * s, 14 * s, 24 * s, 5 * s); },
                    hex(0xe0b84a));
                fill(
                    cr, [&](cairo_t* k) { cairo_rectangle(k, -3 * s, 19 * s, 6 * s, 14 * s); },
                    hex(0x5a3a20));
                cairo_restore(cr);
            }
            break;
        case 1:
            fill(
                cr,
                [&](cairo_t* k) { roundRect(k, cx - 26 * s, cy + 4 * s, 52 * s, 22 * s, 6 * s); },
                hex(0x5a6a80));
            fill(
                cr, [&](cairo_t* k) { ellipse(k, cx, cy + 4 * s, 22 * s, 18 * s); }, hex(0x8aa0c0));
            fill(
                cr,
                [&](cairo_t* k) { roundRect(k, cx - 5 * s, cy - 36 * s, 10 * s, 36 * s, 3 * s); },
                hex(0xc8d0e0));
            stroke(
                cr,
                [&](cairo_t* k) { roundRect(k, cx - 26 * s, cy + 4 * s, 52 * s, 22 * s, 6 * s); },
                hex(0x1a1a24), 2);
            break;
        case 2:
            paintHero(cr, 0, 1, cx, cy + 4 * s, 0.55 * s);
            break;
        default:
            fill(
                cr, [&](cairo_t* k) { star(k, cx, cy, 30 * s, 14 * s, 6); }, hex(0xff9ad8));
            stroke(
                cr, [&](cairo_t* k) { star(k, cx, cy, 30 * s, 14 * s, 6); }, hex(0x6a2050), 2.5);
            fill(
                cr, [&](cairo_t* k) { star(k, cx, cy, 13 * s, 6 * s, 6, 0.5); }, hex(0xffffff));
            break;
    }
}

// phase: 1 not selected, 2 selected (first blink picture), 3 selected and lit.
Canvas casePicture(const CaseArt& a, int phase) {
    const int g = 12;  // room for the halo
    Canvas c(a.w + 2 * g, a.h + 2 * g);
    cairo_t* cr = c.cr();
    PanelStyle p;
    Rgba base = hex(a.colour);
    p.top = lighter(base, 0.2);
    p.bottom = darker(base, 0.35);
    p.border = hex(0xb89a50);
    p.borderWidth = 5;
    p.radius = 22;
    p.glowRadius = g;
    p.glowColour = hex(0xffe27a, 0.0);
    if (phase == 1) {
        p.top = darker(p.top, 0.25);
        p.bottom = darker(p.bottom, 0.25);
    }
    if (phase == 2)
        p = litStyle(p, 0.6);
    if (phase == 3)
        p = litStyle(p, 1.2);
    panel(cr, 0, 0, c.width(), c.height(), p);
    bool wide = a.w > a.h * 2;
    double iconX = wide ? g + 62 : c.width() / 2.0;
    double iconY = wide ? c.height() / 2.0 : g + a.h * 0.38;
    if (phase == 3)
        fillRadial(
            cr, [&](cairo_t* k) { ellipse(k, iconX, iconY, 50, 50); }, iconX, iconY, 50,
            hex(0xffffff, 0.6), hex(0xffffff, 0.0));
    caseIcon(cr, a.icon, iconX, iconY, wide ? 1.2 : 1.0);
    TextStyle t =
        captionStyle(wide ? 40 : 34, phase == 1 ? hex(0xe0e0e0) : hex(0xfff6d0), darker(base, 0.7));
    if (phase == 3) {
        t.glowColour = hex(0xffe680, 0.9);
        t.glowRadius = 6;
    }
    if (wide)
        drawText(cr, t, a.caption, g + 120 + (a.w - 120) / 2.0, c.height() / 2.0);
    else
        drawText(cr, t, a.caption, c.width() / 2.0, g + a.h * 0.8);
    return c;
}

void cases(Output& out) {
    const CaseArt list[] = {{"gametip", "开始战斗", 320, 110, 0xc0462a, 0},
                            {"mainweapontip", "主武器", 230, 150, 0x3a6ab0, 1},
                            {"herotip", "英雄", 230, 150, 0x3a9a5a, 2},
                            {"skintip", "皮肤", 230, 150, 0xa04a9a, 3}};
    for (const auto& a : list)
        for (int phase = 1; phase <= 3; ++phase) {
            Canvas c = casePicture(a, phase);
            out.png(std::string("startscene/") + a.file + "_" + std::to_string(phase) + ".png", c);
        }
}

// A gate behind a case: a glow, two leaves that swing open and a stone arch, all w x h.
void door(Output& out, int n, double cx, double cy, int w, int h, bool loop) {
    std::string name = "men" + std::to_string(n);
    Rig r(out, "startscene/" + name);
    r.group("", "gate", cx, cy, 0);
    Canvas glowPic(w + 80, h + 80);
    fillRadial(
        glowPic.cr(),
        [&](cairo_t* k) {
            ellipse(k, (w + 80) / 2.0, (h + 80) / 2.0, (w + 80) / 2.0, (h + 80) / 2.0);
        },
        (w + 80) / 2.0, (h + 80) / 2.0, (w + 80) / 2.0, hex(0xfff2a0, 0.9), hex(0xffc040, 0.0));
    r.part("gate", "glow", glowPic, 0, 0, 0);
    Canvas rays(w + 120, w + 120);
    {
        double m = (w + 120) / 2.0;
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            fill(
                rays.cr(),
                [&](cairo_t* k) {
                    polygon(k, {{m, m},
                                {m + m * std::cos(a - 0.08), m + m * std::sin(a - 0.08)},
                                {m + m * std::cos(a + 0.08), m + m * std::sin(a + 0.08)}});
                },
                hex(0xfff6c0, 0.35));
        }
    }
    r.part("gate", "rays", rays, 0, 0, 1);
    r.node("rays").sy = static_cast<double>(h) / w;
    for (int side : {-1, 1}) {
        Canvas leaf(w / 2, h);
        cairo_t* cr = leaf.cr();
        auto body = [&](cairo_t* k) { roundRect(k, 2, 2, w / 2.0 - 4, h - 4, 10); };
        fillVertical(cr, body, 0, h, hex(0x9a6a3a), hex(0x5c3a1c));
        for (int i = 1; i < 4; ++i)
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, 6, h * i / 4.0);
                    cairo_line_to(k, w / 2.0 - 6, h * i / 4.0);
                },
                hex(0x3a2410), 3);
        stroke(cr, body, hex(0x3a2410), 4);
        fill(
            cr, [&](cairo_t* k) { ellipse(k, side < 0 ? w / 2.0 - 16 : 16, h / 2.0, 6, 6); },
            hex(0xf0cf7a));
        std::string leafName = side < 0 ? "leaf_l" : "leaf_r";
        // Each leaf is anchored at its hinge on the gate's outer edge.
        r.part("gate", leafName, leaf, side * w / 2.0, 0, 2, side < 0 ? 0.0 : 1.0, 0.5);
    }
    Canvas arch(w + 36, h + 36);
    {
        cairo_t* cr = arch.cr();
        auto ring = [&](cairo_t* k) {
            roundRect(k, 4, 4, w + 28, h + 28, 20);
            roundRect(k, 18, 18, w, h, 12);
        };
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillVertical(cr, ring, 0, h + 36, hex(0xd8d0c0), hex(0x8a8070));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        stroke(
            cr, [&](cairo_t* k) { roundRect(k, 4, 4, w + 28, h + 28, 20); }, hex(0x4a4038), 3);
        for (int i = 0; i < 6; ++i) {
            double x = 18 + (w)*i / 5.0;
            fill(
                cr, [&](cairo_t* k) { ellipse(k, x, 11, 4, 4); }, hex(0xffe28a));
        }
    }
    r.part("gate", "arch", arch, 0, 0, 3);

    // D1 opens the gate: the leaves fold towards their hinges while the light grows.
    int d1 = r.anim("D1", loop ? 60 : 40);
    int last = loop ? 59 : 39;
    for (const char* leaf : {"leaf_l", "leaf_r"}) {
        r.key(d1, leaf, Prop::Scale, 0, Vec2{loop ? 0.15 : 1.0, 1});
        r.key(d1, leaf, Prop::Scale, loop ? last : 24, Vec2{0.15, 1});
    }
    if (loop) {
        r.pulse(d1, "glow", 60, 1.15, 1.15);
        r.spin(d1, "rays", 60, 0.25);
    } else {
        r.key(d1, "glow", Prop::Scale, 0, Vec2{0.3, 0.3});
        r.key(d1, "glow", Prop::Scale, 30, Vec2{1.1, 1.1});
        r.key(d1, "glow", Prop::Scale, last, Vec2{1, 1});
        r.key(d1, "rays", Prop::Rotation, 0, 0.0);
        r.key(d1, "rays", Prop::Rotation, last, 30.0);
    }
    // D2 closes it again.
    int d2 = r.anim("D2", 30);
    for (const char* leaf : {"leaf_l", "leaf_r"}) {
        r.key(d2, leaf, Prop::Scale, 0, Vec2{0.15, 1});
        r.key(d2, leaf, Prop::Scale, 29, Vec2{1, 1});
    }
    r.key(d2, "glow", Prop::Scale, 0, Vec2{1, 1});
    r.key(d2, "glow", Prop::Scale, 29, Vec2{0.3, 0.3});
    r.write(name + ".csb");
}

// "dapai/dapai.csb": the base's sign, hanging on two chains in the middle of the wall.
void sign(Output& out) {
    Rig r(out, "startscene/dapai");
    r.group("", "board", 0, 95, 0);
    Canvas chains(420, 60);
    for (double x : {70.0, 350.0})
        for (int i = 0; i < 5; ++i)
            stroke(
                chains.cr(), [&](cairo_t* k) { ellipse(k, x, 6 + i * 12, 5, 7); }, hex(0x5a5a66),
                3);
    r.part("board", "chains", chains, 0, -30, 0);
    Canvas board(460, 170);
    {
        cairo_t* cr = board.cr();
        PanelStyle p = woodPanel();
        p.radius = 26;
        p.borderWidth = 6;
        panel(cr, 0, 0, 460, 170, p);
        TextStyle t = captionStyle(64, hex(0xfff0c0), hex(0x3a1a00));
        t.fillBottom = hex(0xf0b040);
        drawText(cr, t, "英雄基地", 230, 72);
        TextStyle e = captionStyle(26, hex(0xffe0a0), hex(0x3a1a00));
        e.face = Face::SansBold;
        drawText(cr, e, "TAVENOR", 230, 132);
        for (double x : {30.0, 430.0})
            fill(
                cr, [&](cairo_t* k) { ellipse(k, x, 30, 7, 7); }, hex(0xd0d0d8));
    }
    r.part("board", "plate", board, 0, -145, 1);
    Canvas shine(80, 80);
    sparkle(shine.cr(), 40, 40, 36, hex(0xffffff));
    r.part("board", "shine", shine, 180, -95, 2);
    int d1 = r.anim("D1", 60);
    for (auto [f, a] : {std::pair{0, 0.0}, {15, 2.5}, {45, -2.5}, {59, 0.0}})
        r.key(d1, "board", Prop::Rotation, f, a);
    r.key(d1, "shine", Prop::Scale, 0, Vec2{0.1, 0.1});
    r.key(d1, "shine", Prop::Scale, 44, Vec2{0.1, 0.1});
    r.key(d1, "shine", Prop::Scale, 52, Vec2{1.0, 1.0});
    r.key(d1, "shine", Prop::Scale, 59, Vec2{0.1, 0.1});
    int d2 = r.anim("D2", 30);
    for (auto [f, a] : {std::pair{0, 0.0}, {8, 6.0}, {16, -5.0}, {24, 2.0}, {29, 0.0}})
        r.key(d2, "board", Prop::Rotation, f, a);
    r.write("dapai.csb");
}

}  // namespace

void makeHub(Output& out) {
    background(out);
    cases(out);
    // Cases sit at (W/2, 90), (W/2, 540), (150, 540) and (1110, 540); doors are drawn
    // there from the hub centre (640, 360).
    door(out, 4, 0, 90 - 360, 372, 156, true);
    door(out, 3, 0, 540 - 360, 290, 200, false);
    door(out, 1, 150 - 640, 540 - 360, 290, 200, false);
    door(out, 2, 1110 - 640, 540 - 360, 290, 200, false);
    sign(out);
    goldPlate(out);
}

}  // namespace assetgen
