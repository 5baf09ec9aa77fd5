// SPDX-License-Identifier: MIT
#include "WeaponIcons.h"

#include <cmath>

#include "Draw.h"

namespace assetgen {

namespace {

const Rgba kInk = hex(0x1a1224);
const Rgba kSteel = hex(0xd8e0ec);
const Rgba kWood = hex(0x8a5a2a);
const Rgba kGold = hex(0xe8c050);

void bar(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgba c) {
    auto p = [&](cairo_t* k) {
        cairo_move_to(k, x0, y0);
        cairo_line_to(k, x1, y1);
    };
    stroke(cr, p, kInk, w + 0.1);
    stroke(cr, p, c, w);
}

void shape(cairo_t* cr, const PathFn& p, Rgba c) {
    fillVertical(cr, p, -1, 1, lighter(c, 0.3), darker(c, 0.2));
    stroke(cr, p, kInk, 0.06);
}

// Each icon is drawn in a unit box from (-1, -1) to (1, 1).
void icon(cairo_t* cr, int id) {
    switch (id) {
        case 0:  // long sword
            shape(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-0.12, 0.3}, {-0.1, -0.85}, {0, -1}, {0.1, -0.85}, {0.12, 0.3}});
                },
                kSteel);
            bar(cr, -0.4, 0.35, 0.4, 0.35, 0.12, kGold);
            bar(cr, 0, 0.45, 0, 0.85, 0.12, kWood);
            fill(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-0.05, 0.2}, {0, -0.7}, {0.05, 0.2}});
                },
                hex(0xff7a3a, 0.7));
            break;
        case 1:  // battle axe
            bar(cr, -0.5, 0.9, 0.45, -0.8, 0.12, kWood);
            shape(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 0.2, -0.55);
                    cairo_curve_to(k, 0.9, -0.9, 1.0, 0.0, 0.6, 0.1);
                    cairo_close_path(k);
                },
                kSteel);
            break;
        case 2:  // spear
            bar(cr, -0.7, 0.9, 0.5, -0.5, 0.1, kWood);
            shape(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{0.4, -0.35}, {0.9, -0.9}, {0.6, -0.3}});
                },
                kSteel);
            fill(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{0.35, -0.4}, {0.2, -0.2}, {0.45, -0.25}});
                },
                hex(0xd83a3a));
            break;
        case 3:  // long bow
            stroke(
                cr, [](cairo_t* k) { cairo_arc(k, -0.5, 0, 1.0, -1.0, 1.0); }, kInk, 0.2);
            stroke(
                cr, [](cairo_t* k) { cairo_arc(k, -0.5, 0, 1.0, -1.0, 1.0); }, kWood, 0.12);
            bar(cr, 0.04, -0.84, 0.04, 0.84, 0.03, hex(0xffffff));
            bar(cr, -0.8, 0, 0.7, 0, 0.06, hex(0xd8c8a0));
            break;
        case 4:  // crossbow
            bar(cr, -0.2, 0.8, -0.2, -0.6, 0.16, kWood);
            stroke(
                cr, [](cairo_t* k) { cairo_arc(k, -0.2, 0.6, 0.8, -2.6, -0.55); }, kInk, 0.16);
            stroke(
                cr, [](cairo_t* k) { cairo_arc(k, -0.2, 0.6, 0.8, -2.6, -0.55); }, kSteel, 0.1);
            bar(cr, -0.2, -0.8, -0.2, -0.4, 0.05, kSteel);
            break;
        case 5:  // dagger
            shape(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-0.15, 0.1}, {0.1, -0.9}, {0.2, 0.15}});
                },
                kSteel);
            bar(cr, -0.35, 0.15, 0.4, 0.2, 0.1, hex(0x6a3aa0));
            bar(cr, 0.02, 0.25, -0.05, 0.8, 0.12, hex(0x3a2a4a));
            break;
        case 6:  // star staff
            bar(cr, -0.5, 0.9, 0.3, -0.5, 0.12, kWood);
            fill(
                cr, [](cairo_t* k) { star(k, 0.4, -0.6, 0.45, 0.2, 5); }, kGold);
            stroke(
                cr, [](cairo_t* k) { star(k, 0.4, -0.6, 0.45, 0.2, 5); }, kInk, 0.05);
            break;
        case 7:  // arcane orb
            fillRadial(
                cr, [](cairo_t* k) { ellipse(k, 0, -0.1, 0.65, 0.65); }, -0.2, -0.3, 0.8,
                hex(0xf0d8ff), hex(0x7a3ad0));
            stroke(
                cr, [](cairo_t* k) { ellipse(k, 0, -0.1, 0.65, 0.65); }, kInk, 0.06);
            shape(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-0.5, 0.9}, {-0.3, 0.5}, {0.3, 0.5}, {0.5, 0.9}});
                },
                kGold);
            break;
        case 8:  // spell book
            shape(
                cr, [](cairo_t* k) { roundRect(k, -0.7, -0.8, 1.4, 1.6, 0.15); }, hex(0x7a2a3a));
            fill(
                cr, [](cairo_t* k) { star(k, 0, 0, 0.4, 0.17, 6); }, kGold);
            bar(cr, 0.6, -0.75, 0.6, 0.75, 0.08, hex(0xf0e8d0));
            break;
        case 9:  // rifle
            shape(
                cr, [](cairo_t* k) { roundRect(k, -0.9, -0.1, 1.5, 0.25, 0.08); }, hex(0x5a5a66));
            bar(cr, 0.55, -0.02, 1.0, -0.02, 0.1, hex(0x3a3a44));
            shape(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-0.9, -0.05}, {-0.55, 0.1}, {-0.6, 0.5}, {-0.95, 0.45}});
                },
                kWood);
            bar(cr, -0.1, -0.25, 0.3, -0.25, 0.12, kGold);
            break;
        case 10:  // pistols
            for (double dy : {-0.3, 0.3}) {
                shape(
                    cr, [&](cairo_t* k) { roundRect(k, -0.5, dy - 0.12, 1.2, 0.22, 0.06); },
                    hex(0x6a6a76));
                shape(
                    cr,
                    [&](cairo_t* k) {
                        polygon(k, {{-0.5, dy}, {-0.2, dy}, {-0.35, dy + 0.45}, {-0.6, dy + 0.4}});
                    },
                    kWood);
            }
            break;
        case 11:  // grenade
            shape(
                cr, [](cairo_t* k) { ellipse(k, 0, 0.15, 0.55, 0.65); }, hex(0x4a7a3a));
            bar(cr, -0.5, 0.15, 0.5, 0.15, 0.05, kInk);
            shape(
                cr, [](cairo_t* k) { roundRect(k, -0.2, -0.7, 0.4, 0.3, 0.05); }, hex(0x8a8a96));
            stroke(
                cr, [](cairo_t* k) { cairo_arc(k, 0.35, -0.55, 0.2, -3.0, 1.0); }, kSteel, 0.08);
            break;
        case 12:  // round bomb
            fillRadial(
                cr, [](cairo_t* k) { ellipse(k, 0, 0.15, 0.7, 0.7); }, -0.25, -0.1, 0.9,
                hex(0x7a7a90), hex(0x1a1a28));
            stroke(
                cr, [](cairo_t* k) { ellipse(k, 0, 0.15, 0.7, 0.7); }, kInk, 0.06);
            bar(cr, 0.3, -0.45, 0.55, -0.8, 0.06, hex(0xc8a060));
            sparkle(cr, 0.6, -0.85, 0.3, hex(0xffd040));
            break;
        case 13:  // firework rocket
            shape(
                cr, [](cairo_t* k) { roundRect(k, -0.25, -0.5, 0.5, 1.1, 0.1); }, hex(0xe05a8a));
            shape(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-0.25, -0.5}, {0, -0.95}, {0.25, -0.5}});
                },
                kGold);
            for (double s : {-1.0, 1.0})
                shape(
                    cr,
                    [&](cairo_t* k) {
                        polygon(k, {{s * 0.25, 0.3}, {s * 0.55, 0.7}, {s * 0.25, 0.6}});
                    },
                    hex(0x3a9ad0));
            fill(
                cr, [](cairo_t* k) { star(k, 0, 0.8, 0.25, 0.1, 6); }, hex(0xffa030));
            break;
        case 14:  // land mine
            shape(
                cr, [](cairo_t* k) { ellipse(k, 0, 0.3, 0.85, 0.35); }, hex(0x5a5a40));
            shape(
                cr, [](cairo_t* k) { ellipse(k, 0, 0.05, 0.45, 0.2); }, hex(0x8a8a60));
            fill(
                cr, [](cairo_t* k) { ellipse(k, 0, -0.05, 0.14, 0.1); }, hex(0xff3030));
            break;
        case 15:  // hand cannon
            shape(
                cr, [](cairo_t* k) { roundRect(k, -0.8, -0.3, 1.5, 0.55, 0.2); }, hex(0xb08a4a));
            shape(
                cr, [](cairo_t* k) { roundRect(k, 0.6, -0.42, 0.25, 0.8, 0.08); }, kGold);
            bar(cr, -0.3, 0.25, -0.45, 0.75, 0.14, kWood);
            break;
        case 16:  // war hammer
            bar(cr, -0.6, 0.9, 0.25, -0.3, 0.12, kWood);
            cairo_save(cr);
            cairo_translate(cr, 0.35, -0.45);
            cairo_rotate(cr, 0.6);
            shape(
                cr, [](cairo_t* k) { roundRect(k, -0.55, -0.28, 1.1, 0.56, 0.1); }, kSteel);
            cairo_restore(cr);
            fill(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{0.3, -0.8}, {0.1, -0.4}, {0.35, -0.45}, {0.2, -0.1}});
                },
                hex(0xffe040));
            break;
        default:  // shell
            shape(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -0.3, 0.8);
                    cairo_line_to(k, -0.3, -0.2);
                    cairo_curve_to(k, -0.3, -0.7, 0.3, -0.7, 0.3, -0.2);
                    cairo_line_to(k, 0.3, 0.8);
                    cairo_close_path(k);
                },
                hex(0xc8a040));
            bar(cr, -0.3, 0.45, 0.3, 0.45, 0.06, kInk);
            break;
    }
}

}  // namespace

void paintWeaponIcon(cairo_t* cr, int hero, int weapon, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    double s = size / 2.4;
    cairo_scale(cr, s, s);
    cairo_set_line_width(cr, 0.06);
    icon(cr, hero * 3 + weapon);
    cairo_restore(cr);
}

}  // namespace assetgen
