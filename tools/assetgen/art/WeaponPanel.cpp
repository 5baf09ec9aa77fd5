// SPDX-License-Identifier: MIT
// The main-weapon panel's pictures (folder "mainweaponlayer"). The cannon picture fills
// the middle at (W/2, H/2); the five part icons stand at (820, 260), (465, 265),
// (430, 440), (855, 440) and (645, 545), the one-key button at (640, 220), and the small
// level numbers in a strip around (690, 125).

#include <cmath>
#include <string>

#include "Draw.h"
#include "art/Art.h"
#include "art/Ui.h"

namespace assetgen {

namespace {

const std::string kDir = "mainweaponlayer/";
const Rgba kInk = hex(0x1a1a24);

struct PartSpot {
    double x, y;  // icon centre on screen
    const char* name;
    double levelX, levelY;  // the small level number
};

constexpr PartSpot kParts[5] = {{820, 260, "底座", 785, 105},
                                {465, 265, "舱体", 625, 105},
                                {430, 440, "火炮", 595, 130},
                                {855, 440, "炮管", 750, 130},
                                {645, 545, "弹仓", 685, 150}};

void machine(Output& out) {
    // 1000 x 640 centred: screen x 140..1140, y 40..680; image y = 680 - screen y.
    Canvas c(1000, 640);
    cairo_t* cr = c.cr();
    auto sx = [](double x) { return x - 140; };
    auto sy = [](double y) { return 680 - y; };
    panel(cr, 0, 0, 1000, 640, bluePanel());
    panelTitle(cr, "主武器", 500, hex(0x8a2a2a));
    // A blueprint grid behind the cannon.
    for (int i = 1; i < 20; ++i) {
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, i * 50, 50);
                cairo_line_to(k, i * 50, 600);
            },
            hex(0x8ac0ff, 0.12), 1);
    }
    for (int i = 1; i < 12; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 20, i * 50);
                cairo_line_to(k, 980, i * 50);
            },
            hex(0x8ac0ff, 0.12), 1);
    // Callout lines from the cannon to each part's slot.
    for (const auto& p : kParts) {
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, sx(640), sy(390));
                cairo_line_to(k, sx(p.x), sy(p.y));
            },
            hex(0xffe28a, 0.5), 3);
        fillRadial(
            cr, [&](cairo_t* k) { ellipse(k, sx(p.x), sy(p.y), 58, 58); }, sx(p.x), sy(p.y), 58,
            hex(0x8ad0ff, 0.35), hex(0x0a1428, 0.9));
        stroke(
            cr, [&](cairo_t* k) { ellipse(k, sx(p.x), sy(p.y), 58, 58); }, hex(0x8ad0ff), 2.5);
    }
    // The cannon itself, large.
    double cx = sx(640), base = sy(300);
    fillVertical(
        cr,
        [&](cairo_t* k) {
            polygon(
                k,
                {{cx - 130, base}, {cx + 130, base}, {cx + 150, base + 50}, {cx - 150, base + 50}});
        },
        base, base + 50, hex(0x7a8aa0), hex(0x2a3240));
    fillRadial(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 90, base);
            cairo_curve_to(k, cx - 90, base - 110, cx + 90, base - 110, cx + 90, base);
            cairo_close_path(k);
        },
        cx - 30, base - 70, 140, hex(0xa8c0e0), hex(0x2a3a5a));
    fillVertical(
        cr, [&](cairo_t* k) { roundRect(k, cx - 18, base - 230, 36, 160, 8); }, base - 230,
        base - 70, hex(0xd8e0ec), hex(0x6a7488));
    stroke(
        cr, [&](cairo_t* k) { roundRect(k, cx - 18, base - 230, 36, 160, 8); }, kInk, 3);
    fill(
        cr, [&](cairo_t* k) { roundRect(k, cx - 26, base - 240, 52, 24, 6); }, hex(0xd9b45a));
    // The strip of small level numbers.
    fill(
        cr, [&](cairo_t* k) { roundRect(k, sx(535), sy(172), 300, 84, 14); }, hex(0x0a1428, 0.8));
    stroke(
        cr, [&](cairo_t* k) { roundRect(k, sx(535), sy(172), 300, 84, 14); }, hex(0xd9b45a), 2);
    for (const auto& p : kParts)
        drawText(cr, captionStyle(15, hex(0xd8e4f8)), p.name, sx(p.levelX - 32), sy(p.levelY));
    drawText(cr, captionStyle(16, hex(0xc8d8f0)), "方向键选择部件  OK键升级  30个零件升一级", 500,
             620);
    out.png(kDir + "machine.png", c);
}

void partIcon(Output& out, const std::string& file, int kind) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 48, 48, 44, 44); }, 40, 38, 50, hex(0x6a8ab8),
        hex(0x1a2440));
    stroke(
        cr, [](cairo_t* k) { ellipse(k, 48, 48, 44, 44); }, hex(0xd9b45a), 3);
    auto shade = [&](const PathFn& p, Rgba col) {
        fillVertical(cr, p, 20, 80, lighter(col, 0.35), darker(col, 0.25));
        stroke(cr, p, kInk, 2.5);
    };
    switch (kind) {
        case 0:  // machine base: tracks and wheels
            shade([](cairo_t* k) { roundRect(k, 14, 46, 68, 28, 12); }, hex(0x6a7a90));
            for (int i = 0; i < 4; ++i)
                shade([&](cairo_t* k) { ellipse(k, 26 + i * 15, 60, 6, 6); }, hex(0xb0b8c8));
            break;
        case 1:  // cabin: dome with a window
            shade(
                [](cairo_t* k) {
                    cairo_move_to(k, 18, 66);
                    cairo_curve_to(k, 18, 22, 78, 22, 78, 66);
                    cairo_close_path(k);
                },
                hex(0x8aa0c8));
            shade([](cairo_t* k) { roundRect(k, 34, 40, 28, 12, 5); }, hex(0x8ae8ff));
            break;
        case 2:  // gun: the turret's mechanism
            shade([](cairo_t* k) { ellipse(k, 48, 52, 22, 22); }, hex(0x9aa0b0));
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                shade(
                    [&](cairo_t* k) {
                        ellipse(k, 48 + 26 * std::cos(a), 52 + 26 * std::sin(a), 5, 5);
                    },
                    hex(0xd9b45a));
            }
            shade([](cairo_t* k) { ellipse(k, 48, 52, 8, 8); }, hex(0x3a3a48));
            break;
        case 3:  // barrel
            shade([](cairo_t* k) { roundRect(k, 40, 14, 16, 64, 5); }, hex(0xc8d0e0));
            shade([](cairo_t* k) { roundRect(k, 34, 10, 28, 12, 4); }, hex(0xd9b45a));
            break;
        default:  // magazine: shells in a box
            for (int i = 0; i < 3; ++i)
                shade(
                    [&](cairo_t* k) {
                        double x = 30 + i * 14;
                        cairo_move_to(k, x, 52);
                        cairo_line_to(k, x, 30);
                        cairo_curve_to(k, x, 20, x + 10, 20, x + 10, 30);
                        cairo_line_to(k, x + 10, 52);
                        cairo_close_path(k);
                    },
                    hex(0xe0b040));
            shade([](cairo_t* k) { roundRect(k, 20, 50, 56, 28, 5); }, hex(0x6a7a50));
            break;
    }
    out.png(kDir + file, c);
}

void cursorsAndButtons(Output& out) {
    for (int lit = 0; lit <= 1; ++lit) {
        Canvas big = selectionFrame(156, 190, hex(0x8ad0ff), lit, 24);
        out.png(kDir + "bigcase_" + std::to_string(lit + 1) + ".png", big);
        Canvas small = selectionFrame(236, 90, hex(0xffd860), lit, 20);
        out.png(kDir + "smallcase_" + std::to_string(lit + 1) + ".png", small);
        Canvas once = button("一键升级", 210, 64, hex(0xd07a20), lit);
        out.png(kDir + (lit ? "onceuplevelicon_1.png" : "onceuplevelicon.png"), once);
    }
    {
        Canvas c(100, 44);  // shown under the selected part: Enter upgrades it
        cairo_t* cr = c.cr();
        fill(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 96, 40, 16); }, hex(0x1a7a2a, 0.95));
        stroke(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 96, 40, 16); }, hex(0xfff6b0), 2.5);
        fill(
            cr, [](cairo_t* k) { arrowShape(k, 24, 22, 26, 0); }, hex(0xffffff));
        drawText(cr, captionStyle(18), "升级", 64, 22);
        out.png(kDir + "uplevelicon.png", c);
    }
    {
        Canvas c(70, 32);  // the ready marker: enough pieces for a level
        cairo_t* cr = c.cr();
        fill(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 66, 28, 12); }, hex(0xe03a2a));
        stroke(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 66, 28, 12); }, hex(0xffffff), 2);
        drawText(cr, captionStyle(16, hex(0xffffff), hex(0x6a0a00)), "可升级", 35, 16);
        out.png(kDir + "upleveltip.png", c);
    }
    // The upgrade arrow's four pictures, 78 x 105 each: the arrow rises and brightens.
    for (int i = 1; i <= 4; ++i) {
        Canvas c(78, 105);
        cairo_t* cr = c.cr();
        double rise = (i - 1) * 10;
        double a = 0.55 + 0.15 * (i - 1);
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 39, 52, 38, 50); }, 39, 52, 50, hex(0x8aff8a, 0.25 * a),
            hex(0x8aff8a, 0.0));
        for (int j = 0; j < 2; ++j) {
            auto arrow = [&](cairo_t* k) { arrowShape(k, 39, 70 - rise - j * 30, 46 - j * 10, 0); };
            fillVertical(cr, arrow, 20, 100, hex(0xd0ffd0, a), hex(0x20b030, a));
            stroke(cr, arrow, hex(0x0a4a10, a), 2.5);
        }
        out.png(kDir + "arrowtip_" + std::to_string(i) + ".png", c);
    }
    Canvas lack = tipBanner("零件不足!", hex(0xff7a4a), 420, 70, "集齐30个零件才能升一级");
    out.png(kDir + "lackframetip.png", lack);
    Canvas max1 = tipBanner("已全部满级!", hex(0xffb040), 420, 70, "所有部件都已升到30级");
    out.png(kDir + "maxlevel_1.png", max1);
    Canvas max2 = tipBanner("该部件已满级!", hex(0xffb040), 420, 70, "请选择其他部件升级");
    out.png(kDir + "maxlevel_2.png", max2);
}

}  // namespace

void makeWeaponPanel(Output& out) {
    machine(out);
    const char* files[5] = {"machinebaseicon.png", "cabinicon.png", "gunicon.png", "barrelicon.png",
                            "magazineicon.png"};
    for (int p = 0; p < 5; ++p)
        partIcon(out, files[p], p);
    cursorsAndButtons(out);
}

}  // namespace assetgen
