// SPDX-License-Identifier: MIT
// The six heroes' battle models (five each), their bullets and the two hub figures.

#include <cmath>
#include <string>

#include "Characters.h"
#include "Draw.h"
#include "Names.h"
#include "art/Art.h"

namespace assetgen {

namespace {

// Rest: breathing and a small sway. Attack: wind up, strike, flash at the weapon tip.
void heroAnimations(Rig& r, const std::string& p, bool skin) {
    int d1 = r.anim("D1", 30);
    r.bob(d1, p + "torso", 30, 0, -2);
    r.bob(d1, p + "head", 30, 0, -3);
    r.swing(d1, p + "head", 30, 4);
    r.swing(d1, p + "armpivot", 30, 8);
    r.swing(d1, p + "armback", 30, -8);
    if (skin)
        r.pulse(d1, p + "aura", 30, 1.12, 1.12);

    int d2 = r.anim("D2", 36);
    for (auto [f, a] : {std::pair{0, 0.0}, {10, -75.0}, {18, 55.0}, {28, 10.0}, {35, 0.0}})
        r.key(d2, p + "armpivot", Prop::Rotation, f, a);
    for (auto [f, a] : {std::pair{0, 0.0}, {10, -6.0}, {18, 8.0}, {35, 0.0}})
        r.key(d2, p + "torso", Prop::Rotation, f, a);
    for (auto [f, a] : {std::pair{0, 0.0}, {10, 18.0}, {18, -22.0}, {35, 0.0}})
        r.key(d2, p + "armback", Prop::Rotation, f, a);
    const CsbNode& head = r.node(p + "head");
    r.key(d2, p + "head", Prop::Position, 0, Vec2{head.x, head.y});
    r.key(d2, p + "head", Prop::Position, 18, Vec2{head.x + 5, head.y - 2});
    r.key(d2, p + "head", Prop::Position, 35, Vec2{head.x, head.y});
    r.key(d2, p + "flash", Prop::Visible, 0, false);
    r.key(d2, p + "flash", Prop::Visible, 15, true);
    r.key(d2, p + "flash", Prop::Visible, 26, false);
    r.key(d2, p + "flash", Prop::Scale, 15, Vec2{0.5, 0.5});
    r.key(d2, p + "flash", Prop::Scale, 20, Vec2{1.5, 1.5});
    r.key(d2, p + "flash", Prop::Scale, 26, Vec2{0.8, 0.8});
    if (skin)
        r.pulse(d2, p + "aura", 36, 1.3, 1.3);
}

void heroModel(Output& out, int hero, int model) {
    std::string f = kHeroFolder[hero];
    std::string name = f + std::to_string(model);
    Rig r(out, f + "/" + name);
    rigHero(r, "", "", hero, model, 0, 0, 1.0);
    heroAnimations(r, "", model >= 2);
    r.write(name + ".csb");
}

// ---- bullets ----------------------------------------------------------------------------

struct BulletLook {
    const char* folder;  // where the search finds it: the hero's effects folder
    const char* name;
    int kind;  // 0 blade, 1 arrow, 2 orb, 3 cannonball, 4 bomb
    Rgba colour;
};

void paintBulletCore(cairo_t* cr, const BulletLook& b, double s) {
    Rgba c = b.colour;
    const Rgba ink = hex(0x24182a);
    switch (b.kind) {
        case 0: {
            auto moon = [&](cairo_t* k) {
                cairo_arc(k, 0, 0, s, -1.2, 1.2);
                cairo_arc_negative(k, -s * 0.45, 0, s * 0.95, 1.0, -1.0);
                cairo_close_path(k);
            };
            glow(cr, moon, withAlpha(c, 0.8), s * 0.3);
            fillVertical(cr, moon, -s, s, hex(0xffffff), c);
            break;
        }
        case 1: {
            // A green streak around the arrow so it reads at battle size.
            fillRadial(
                cr, [&](cairo_t* k) { ellipse(k, 0, 0, s * 1.1, s * 0.45); }, 0, 0, s * 1.1,
                withAlpha(c, 0.8), withAlpha(c, 0.0));
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, -s, 0);
                    cairo_line_to(k, s * 0.6, 0);
                },
                hex(0xf0e8c8), s * 0.2);
            fill(
                cr,
                [&](cairo_t* k) {
                    polygon(k, {{s * 0.45, -s * 0.38}, {s * 1.05, 0}, {s * 0.45, s * 0.38}});
                },
                hex(0xd0d8e0));
            fill(
                cr,
                [&](cairo_t* k) {
                    polygon(k, {{-s, 0},
                                {-s * 0.75, -s * 0.3},
                                {-s * 0.5, -s * 0.3},
                                {-s * 0.7, 0},
                                {-s * 0.5, s * 0.3},
                                {-s * 0.75, s * 0.3}});
                },
                c);
            break;
        }
        case 2: {
            fillRadial(
                cr, [&](cairo_t* k) { ellipse(k, 0, 0, s, s); }, 0, 0, s, hex(0xffffff),
                withAlpha(c, 0.0));
            fill(
                cr, [&](cairo_t* k) { star(k, 0, 0, s * 0.75, s * 0.2, 4); }, lighter(c, 0.5));
            break;
        }
        case 3: {
            fillRadial(
                cr, [&](cairo_t* k) { ellipse(k, 0, 0, s * 0.7, s * 0.7); }, -s * 0.25, -s * 0.25,
                s, hex(0x9a9aa8), hex(0x202028));
            stroke(
                cr, [&](cairo_t* k) { ellipse(k, 0, 0, s * 0.7, s * 0.7); }, ink, 2);
            break;
        }
        default: {
            fillRadial(
                cr, [&](cairo_t* k) { ellipse(k, 0, s * 0.1, s * 0.7, s * 0.7); }, -s * 0.2,
                -s * 0.1, s, hex(0xf080b0), hex(0x3a2040));
            stroke(
                cr, [&](cairo_t* k) { ellipse(k, 0, s * 0.1, s * 0.7, s * 0.7); }, ink, 2);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, s * 0.3, -s * 0.5);
                    cairo_curve_to(k, s * 0.4, -s * 0.8, s * 0.7, -s * 0.8, s * 0.7, -s);
                },
                hex(0xc8a060), 2);
            sparkle(cr, s * 0.7, -s, s * 0.35, hex(0xffd040));
            break;
        }
    }
}

void bullet(Output& out, const BulletLook& b) {
    Rig r(out, std::string(b.folder) + "/" + b.name);
    const double s = 24;
    {
        // Blades and arrows only fly rightwards (heroes of the left edge), so their streak
        // trails to the left; the round ones are also thrown leftwards and get a halo.
        bool directional = b.kind == 0 || b.kind == 1;
        Canvas trail(96, directional ? 40 : 96);
        if (directional)
            fillRadial(
                trail.cr(), [](cairo_t* k) { ellipse(k, 48, 20, 46, 14); }, 70, 20, 60,
                withAlpha(b.colour, 0.7), withAlpha(b.colour, 0.0));
        else
            fillRadial(
                trail.cr(), [](cairo_t* k) { ellipse(k, 48, 48, 46, 46); }, 48, 48, 46,
                withAlpha(b.colour, 0.75), withAlpha(b.colour, 0.0));
        r.part("", "trail", trail, directional ? -20 : 0, 0, 0);
    }
    {
        Canvas core(64, 64);
        cairo_translate(core.cr(), 32, 32);
        paintBulletCore(core.cr(), b, s);
        r.part("", "core", core, 0, 0, 1);
    }
    {
        Canvas boom(140, 140);
        cairo_t* cr = boom.cr();
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 70, 70, 66, 66); }, 70, 70, 66, hex(0xffffff, 0.95),
            withAlpha(b.colour, 0.0));
        fill(
            cr, [](cairo_t* k) { star(k, 70, 70, 64, 26, 9); },
            withAlpha(lighter(b.colour, 0.3), 0.8));
        fill(
            cr, [](cairo_t* k) { star(k, 70, 70, 36, 16, 7, 0.3); }, hex(0xfff6c0, 0.95));
        r.part("", "boom", boom, 0, 0, 2);
        r.node("boom").visible = false;
    }
    // Flight: the core turns (or pulses for the directional ones) and the trail flickers.
    int d1 = r.anim("D1", 30);
    if (b.kind == 0 || b.kind == 1)
        r.pulse(d1, "core", 30, 1.15, 0.9);
    else
        r.spin(d1, "core", 30, 1);
    r.pulse(d1, "trail", 30, 1.25, 0.8);
    // Impact: the core goes, a burst grows and turns.
    int d2 = r.anim("D2", 30);
    r.key(d2, "core", Prop::Visible, 0, false);
    r.key(d2, "trail", Prop::Visible, 0, false);
    r.key(d2, "boom", Prop::Visible, 0, true);
    r.key(d2, "boom", Prop::Scale, 0, Vec2{0.3, 0.3});
    r.key(d2, "boom", Prop::Scale, 14, Vec2{1.3, 1.3});
    r.key(d2, "boom", Prop::Scale, 29, Vec2{0.9, 0.9});
    r.key(d2, "boom", Prop::Rotation, 0, 0.0);
    r.key(d2, "boom", Prop::Rotation, 29, 60.0);
    r.write(std::string(b.name) + ".csb");
}

// ---- hub figures ------------------------------------------------------------------------

// "kivo/kivo.csb": kivo stands left of the game case and waves. The file's origin is put
// at (W/2 - 100, H/2 - 250) by the hub, so the figure sits at (-160, +40) from it.
void hubKivo(Output& out) {
    Rig r(out, "kivo");
    r.group("", "figure", -160, 40, 0);
    rigHero(r, "figure", "kivo_", 1, 1, 0, 0, 1.25);
    int d1 = r.anim("D1", 60);
    for (auto [f, a] : {std::pair{0, 0.0}, {15, -110.0}, {30, -80.0}, {45, -110.0}, {59, 0.0}})
        r.key(d1, "kivo_armpivot", Prop::Rotation, f, a);
    r.bob(d1, "kivo_head", 60, 0, -3);
    r.swing(d1, "kivo_head", 60, -6);
    r.bob(d1, "kivo_torso", 60, 0, -2);
    int d2 = r.anim("D2", 36);
    r.bob(d2, "figure", 36, 0, 24);
    r.swing(d2, "kivo_armpivot", 36, -60);
    r.write("kivo.csb");
}

// "maruk/maruk.csb": maruk rides a cloud across the top of the hub. The hub moves the
// file's origin from x = 700 down to -700, so the rider sits W/2 right of the origin. The
// rider keeps below the gold counter at the top right (its lowest edge is at y 662), so
// that it never hides the number on the way.
void hubMaruk(Output& out) {
    Rig r(out, "maruk");
    r.group("", "rider", 640, 222, 0);
    Canvas cloud(150, 68);
    {
        cairo_t* cr = cloud.cr();
        auto puffs = [](cairo_t* k) {
            ellipse(k, 45, 41, 34, 21);
            ellipse(k, 79, 30, 38, 26);
            ellipse(k, 111, 42, 32, 20);
            ellipse(k, 75, 48, 60, 17);
        };
        fillVertical(cr, puffs, 7, 65, hex(0xffffff), hex(0xc8d8f0));
        stroke(cr, puffs, hex(0x8aa0c8, 0.7), 2);
    }
    r.part("rider", "cloud", cloud, 0, -44, 0);
    rigHero(r, "rider", "maruk_", 3, 1, 0, 8, 0.62);
    int d1 = r.anim("D1", 60);
    r.bob(d1, "rider", 60, 0, 12);
    r.pulse(d1, "cloud", 60, 1.05, 0.94);
    r.swing(d1, "maruk_armpivot", 60, -20);
    r.swing(d1, "maruk_head", 60, 5);
    int d2 = r.anim("D2", 30);
    r.swing(d2, "rider", 30, 10);
    r.write("maruk.csb");
}

}  // namespace

void makeHeroes(Output& out) {
    for (int h = 0; h < 6; ++h)
        for (int m = 1; m <= 5; ++m)
            heroModel(out, h, m);
    const BulletLook bullets[] = {
        {"ralen/texiao", "ralenzidan", 0, hex(0x6ab8ff)},
        {"kivo/texiao", "kivozidan", 1, hex(0x58d060)},
        {"dostra/texiao", "dostrajineng", 2, hex(0xb070ff)},
        {"travo/texiao", "travozidan1", 3, hex(0xff8a30)},
        {"pelna/texiao", "pelnazidan", 4, hex(0xff60a0)},
    };
    for (const auto& b : bullets)
        bullet(out, b);
    hubKivo(out);
    hubMaruk(out);
}

}  // namespace assetgen
