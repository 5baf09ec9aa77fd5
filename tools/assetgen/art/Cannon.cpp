// SPDX-License-Identifier: MIT
// The main cannon: its parts live in the sprite-frame atlas "B.plist" (folder "B", where
// the search finds it) and the editor file "B/sheji2.csb" assembles them.

#include <map>

#include "Atlas.h"
#include "Draw.h"
#include "Rig.h"
#include "art/Art.h"

namespace assetgen {

namespace {

const Rgba kInk = hex(0x1a1a24);

Canvas basePic() {
    Canvas c(230, 84);
    cairo_t* cr = c.cr();
    auto hull = [](cairo_t* k) {
        polygon(k, {{20, 18}, {210, 18}, {226, 60}, {200, 80}, {30, 80}, {4, 60}});
    };
    fillVertical(cr, hull, 18, 80, hex(0x6a7a90), hex(0x2a3240));
    stroke(cr, hull, kInk, 3);
    for (int i = 0; i < 6; ++i) {
        double x = 40 + i * 30;
        fillRadial(
            cr, [&](cairo_t* k) { ellipse(k, x, 64, 11, 11); }, x - 3, 61, 12, hex(0xb0b8c8),
            hex(0x3a4050));
        stroke(
            cr, [&](cairo_t* k) { ellipse(k, x, 64, 11, 11); }, kInk, 2);
    }
    fill(
        cr, [](cairo_t* k) { roundRect(k, 24, 22, 182, 14, 5); }, hex(0xd9b45a));
    stroke(
        cr, [](cairo_t* k) { roundRect(k, 24, 22, 182, 14, 5); }, kInk, 2);
    return c;
}

Canvas turretPic() {
    Canvas c(140, 96);
    cairo_t* cr = c.cr();
    auto dome = [](cairo_t* k) {
        cairo_move_to(k, 8, 90);
        cairo_curve_to(k, 8, 10, 132, 10, 132, 90);
        cairo_close_path(k);
    };
    fillRadial(cr, dome, 50, 30, 110, hex(0x9ab0d0), hex(0x2a3a5a));
    stroke(cr, dome, kInk, 3);
    fill(
        cr, [](cairo_t* k) { roundRect(k, 44, 44, 52, 20, 8); }, hex(0x8ae8ff, 0.9));
    stroke(
        cr, [](cairo_t* k) { roundRect(k, 44, 44, 52, 20, 8); }, kInk, 2);
    fill(
        cr, [](cairo_t* k) { star(k, 70, 78, 9, 4, 5); }, hex(0xffd040));
    return c;
}

Canvas barrelPic() {
    Canvas c(44, 116);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(4, 0, 40, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.25, 0.28, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0.4, 0.8, 0.84, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.22, 0.3);
    cairo_new_path(cr);
    roundRect(cr, 9, 14, 26, 100, 6);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    fill(
        cr, [](cairo_t* k) { roundRect(k, 3, 2, 38, 18, 5); }, hex(0xd9b45a));
    stroke(
        cr, [](cairo_t* k) { roundRect(k, 3, 2, 38, 18, 5); }, kInk, 3);
    fill(
        cr, [](cairo_t* k) { roundRect(k, 7, 56, 30, 8, 3); }, hex(0xd9b45a));
    return c;
}

Canvas flashPic() {
    Canvas c(100, 100);
    cairo_t* cr = c.cr();
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 50, 50, 48, 48); }, 50, 50, 48, hex(0xffffff, 1.0),
        hex(0xff8a20, 0.0));
    fill(
        cr, [](cairo_t* k) { star(k, 50, 50, 46, 16, 8); }, hex(0xffd040, 0.85));
    fill(
        cr, [](cairo_t* k) { star(k, 50, 50, 26, 10, 6, 0.3); }, hex(0xffffff, 0.95));
    return c;
}

Canvas lightPic(uint32_t colour) {
    Canvas c(28, 28);
    fillRadial(
        c.cr(), [](cairo_t* k) { ellipse(k, 14, 14, 13, 13); }, 11, 11, 14,
        lighter(hex(colour), 0.6), hex(colour, 0.6));
    stroke(
        c.cr(), [](cairo_t* k) { ellipse(k, 14, 14, 9, 9); }, kInk, 2);
    return c;
}

}  // namespace

void makeCannon(Output& out) {
    std::map<std::string, Canvas> frames;
    frames.emplace("sheji2_base.png", basePic());
    frames.emplace("sheji2_turret.png", turretPic());
    frames.emplace("sheji2_barrel.png", barrelPic());
    frames.emplace("sheji2_flash.png", flashPic());
    frames.emplace("sheji2_light_green.png", lightPic(0x40e060));
    frames.emplace("sheji2_light_red.png", lightPic(0xff4040));
    writeAtlas(out, "B", "B.plist", "B.png", frames);

    // The battle puts this file's origin at (W/2, H/2 - 300): the cannon stands on it.
    Rig r(out, "B");
    r.atlasPart("", "barrel", "sheji2_barrel.png", 0, 58, 0, 0.5, 0.08);
    r.atlasPart("", "flash", "sheji2_flash.png", 0, 170, 1);
    r.node("flash").visible = false;
    r.atlasPart("", "turret", "sheji2_turret.png", 0, 44, 2);
    r.atlasPart("", "base", "sheji2_base.png", 0, 0, 3);
    r.atlasPart("", "light_l", "sheji2_light_green.png", -80, 14, 4);
    r.atlasPart("", "light_r", "sheji2_light_green.png", 80, 14, 4);

    // D1, the shot: the barrel kicks back, the muzzle flashes, the lamps turn red.
    int d1 = r.anim("D1", 24);
    r.key(d1, "barrel", Prop::Position, 0, Vec2{0, 58});
    r.key(d1, "barrel", Prop::Position, 3, Vec2{0, 40});
    r.key(d1, "barrel", Prop::Position, 20, Vec2{0, 58});
    r.key(d1, "turret", Prop::Position, 0, Vec2{0, 44});
    r.key(d1, "turret", Prop::Position, 3, Vec2{0, 39});
    r.key(d1, "turret", Prop::Position, 14, Vec2{0, 44});
    r.key(d1, "flash", Prop::Visible, 0, true);
    r.key(d1, "flash", Prop::Visible, 9, false);
    r.key(d1, "flash", Prop::Scale, 0, Vec2{0.6, 0.6});
    r.key(d1, "flash", Prop::Scale, 4, Vec2{1.4, 1.4});
    r.key(d1, "flash", Prop::Scale, 9, Vec2{0.9, 0.9});
    for (const char* l : {"light_l", "light_r"}) {
        r.key(d1, l, Prop::Image, 0, CsbImage{"", "sheji2_light_red.png"});
        r.key(d1, l, Prop::Image, 23, CsbImage{"", "sheji2_light_red.png"});
    }
    // D2, the rest pose: lamps green, a slow breath of the turret.
    int d2 = r.anim("D2", 30);
    for (const char* l : {"light_l", "light_r"}) {
        r.key(d2, l, Prop::Image, 0, CsbImage{"", "sheji2_light_green.png"});
        r.pulse(d2, l, 30, 1.3, 1.3);
    }
    r.bob(d2, "turret", 30, 0, 2);
    r.bob(d2, "barrel", 30, 0, 3);
    r.write("sheji2.csb");
}

}  // namespace assetgen
