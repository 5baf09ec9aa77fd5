// SPDX-License-Identifier: MIT
#include "Characters.h"

#include <cmath>
#include <functional>
#include <vector>

#include "Draw.h"

namespace assetgen {

namespace {

struct Look {
    Rgba skin, hair, main, trim, cloth, boots, accent;
    int hero;
    bool skinModel;  // models 2..5: cape and aura
    bool crown;
};

struct BaseColours {
    uint32_t hair, main, trim, cloth, boots;
};

constexpr BaseColours kBase[6] = {
    {0x6b4223, 0x9fb4d4, 0xe0b84a, 0x2f4f8f, 0x4a3a2a},  // ralen: knight
    {0xd9a24a, 0x3f9a48, 0x8b5a2b, 0x2d6b34, 0x5a3d22},  // kivo: ranger
    {0xdcdcf0, 0x7444b0, 0xf2c94c, 0x4a2a78, 0x3a2550},  // dostra: mage
    {0x2a2222, 0xc0452f, 0x3a3a3a, 0x5a4a3a, 0x2a2a2a},  // maruk: gunner
    {0xf28c28, 0xe883b4, 0xffffff, 0xb24d80, 0x7a3050},  // pelna: bomber
    {0x9a5424, 0x8a7652, 0xc8c8c8, 0x5b4a32, 0x3a2e22},  // travo: cannoneer
};

// Skins 0..3 (models 2..5): flame, frost, shadow, royal gold.
constexpr uint32_t kSkinMain[4] = {0xd94a2a, 0x5ec0ec, 0x45386a, 0xe8b830};
constexpr uint32_t kSkinTrim[4] = {0xffc040, 0xffffff, 0xb574ff, 0xfff1b8};
constexpr uint32_t kSkinCloth[4] = {0x8a2416, 0x2a78a8, 0x241c3c, 0xa8781c};
constexpr uint32_t kSkinAccent[4] = {0xff8a2a, 0x8ae8ff, 0xc080ff, 0xffe060};

Look lookOf(int hero, int model) {
    const BaseColours& b = kBase[hero];
    Look l;
    l.hero = hero;
    l.skin = hex(0xf6cfa4);
    l.hair = hex(b.hair);
    l.main = hex(b.main);
    l.trim = hex(b.trim);
    l.cloth = hex(b.cloth);
    l.boots = hex(b.boots);
    l.accent = hex(0xfff0a0);
    l.skinModel = model >= 2;
    l.crown = model == 5 && hero != 2;  // the mage's tall hat leaves no room for a crown
    if (model >= 2) {
        int s = model - 2;
        l.main = hex(kSkinMain[s]);
        l.trim = hex(kSkinTrim[s]);
        l.cloth = hex(kSkinCloth[s]);
        l.accent = hex(kSkinAccent[s]);
    }
    return l;
}

using Painter = std::function<void(cairo_t*, const Look&)>;

struct PartDef {
    std::string name;
    double ax, ay;                    // anchor in hero coordinates (y down)
    double left, top, right, bottom;  // picture box around the anchor
    int z;
    Painter paint;
};

const Rgba kInk = hex(0x24182a);
constexpr const char* kHeroFolders[6] = {"ralen", "kivo", "dostra", "maruk", "pelna", "travo"};

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgba c) {
    auto p = [&](cairo_t* k) {
        cairo_move_to(k, x0, y0);
        cairo_line_to(k, x1, y1);
    };
    stroke(cr, p, kInk, w + 3);
    stroke(cr, p, c, w);
}

void blob(cairo_t* cr, const PathFn& path, Rgba c, double y0, double y1) {
    fillVertical(cr, path, y0, y1, lighter(c, 0.25), darker(c, 0.15));
    stroke(cr, path, kInk, 2.2);
}

void paintShadow(cairo_t* cr, const Look&) {
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 0, 0, 32, 8); }, 0, 0, 32, hex(0x000000, 0.35),
        hex(0x000000, 0.0));
}

void paintAura(cairo_t* cr, const Look& l) {
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 0, 0, 58, 70); }, 0, 0, 70, withAlpha(l.accent, 0.45),
        withAlpha(l.accent, 0.0));
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + 0.3;
        sparkle(cr, 44 * std::cos(a), 56 * std::sin(a), 6, withAlpha(lighter(l.accent, 0.4), 0.9));
    }
}

void paintCape(cairo_t* cr, const Look& l) {
    auto p = [](cairo_t* k) {
        cairo_move_to(k, -4, 0);
        cairo_curve_to(k, -18, 12, -30, 30, -26, 48);
        cairo_line_to(k, -8, 44);
        cairo_curve_to(k, -4, 30, 8, 14, 10, 0);
        cairo_close_path(k);
    };
    blob(cr, p, darker(l.trim, 0.35), 0, 48);
}

void paintLegs(cairo_t* cr, const Look& l) {
    for (double x : {-7.0, 7.0}) {
        limb(cr, x, -14, x, 6, 9, l.cloth);
        blob(
            cr, [&](cairo_t* k) { roundRect(k, x - 7, 4, 16, 11, 4); }, l.boots, 4, 15);
    }
}

void paintTorso(cairo_t* cr, const Look& l) {
    int h = l.hero;
    if (h == 2 || h == 4) {  // robe and dress flare over the legs
        auto robe = [&](cairo_t* k) {
            cairo_move_to(k, -14, -20);
            cairo_line_to(k, 14, -20);
            cairo_line_to(k, h == 4 ? 24 : 18, 22);
            cairo_line_to(k, h == 4 ? -24 : -18, 22);
            cairo_close_path(k);
        };
        blob(cr, robe, l.main, -20, 22);
        limb(cr, -16, 18, 16, 18, 3, l.trim);
    } else {
        blob(
            cr, [](cairo_t* k) { roundRect(k, -17, -20, 34, 38, 10); }, l.main, -20, 18);
        limb(cr, -15, 8, 15, 8, 4, l.trim);  // belt
        blob(
            cr, [](cairo_t* k) { roundRect(k, -4, 5, 8, 7, 2); }, l.trim, 5, 12);
    }
    // Chest emblem in the model's accent marks the skin.
    fill(
        cr, [](cairo_t* k) { star(k, 2, -6, 6, 2.6, 5); },
        l.skinModel ? lighter(l.accent, 0.2) : l.trim);
    limb(cr, -8, -19, 8, -19, 3, darker(l.trim, 0.1));  // collar
}

void paintArmBack(cairo_t* cr, const Look& l) {
    limb(cr, 0, 0, -2, 20, 8, darker(l.main, 0.2));
    blob(
        cr, [](cairo_t* k) { ellipse(k, -2, 23, 5, 5); }, darker(l.skin, 0.1), 18, 28);
}

void paintWeapon(cairo_t* cr, const Look& l) {
    switch (l.hero) {
        case 0: {  // sword
            auto blade = [](cairo_t* k) {
                polygon(k, {{10, 16}, {36, -26}, {42, -30}, {40, -22}, {15, 20}});
            };
            fillVertical(cr, blade, -30, 20, hex(0xffffff), hex(0x9aa8c0));
            stroke(cr, blade, kInk, 2);
            limb(cr, 3, 12, 19, 24, 4, l.trim);        // cross-guard
            limb(cr, 9, 22, 4, 30, 4, hex(0x5a3a20));  // grip
            break;
        }
        case 1: {  // bow with a nocked arrow
            auto bow = [](cairo_t* k) { cairo_arc(k, 8, 20, 28, -1.25, 1.25); };
            stroke(cr, bow, kInk, 7);
            stroke(cr, bow, hex(0x9a6a30), 4);
            double ex = 8 + 28 * std::cos(1.25), ey = 28 * std::sin(1.25);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, ex, 20 - ey);
                    cairo_line_to(k, ex, 20 + ey);
                },
                hex(0xf0f0f0), 1.5);
            limb(cr, 0, 21, 44, 21, 2.5, hex(0xd8c8a0));
            fill(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{44, 16}, {52, 21}, {44, 26}});
                },
                hex(0xc0c8d0));
            break;
        }
        case 2: {  // staff with a glowing orb
            limb(cr, 6, 44, 14, -30, 5, hex(0x7a4a24));
            fillRadial(
                cr, [](cairo_t* k) { ellipse(k, 15, -38, 16, 16); }, 15, -38, 16,
                withAlpha(l.accent, 0.8), withAlpha(l.accent, 0.0));
            blob(
                cr, [](cairo_t* k) { ellipse(k, 15, -38, 8, 8); }, lighter(l.accent, 0.3), -46,
                -30);
            limb(cr, 9, -30, 7, -40, 2.5, l.trim);
            limb(cr, 19, -30, 23, -40, 2.5, l.trim);
            break;
        }
        case 3: {  // rifle
            blob(
                cr, [](cairo_t* k) { roundRect(k, -8, 15, 50, 9, 3); }, hex(0x4a4a52), 15, 24);
            blob(
                cr, [](cairo_t* k) { roundRect(k, 40, 16, 18, 5, 2); }, hex(0x30303a), 16, 21);
            blob(
                cr, [](cairo_t* k) { roundRect(k, -14, 18, 12, 12, 3); }, hex(0x7a4a24), 18, 30);
            blob(
                cr, [](cairo_t* k) { roundRect(k, 12, 9, 16, 6, 2); }, l.trim, 9, 15);
            break;
        }
        case 4: {  // bomb with a lit fuse
            blob(
                cr, [](cairo_t* k) { ellipse(k, 12, 30, 11, 11); }, hex(0x3a3a48), 19, 41);
            fill(
                cr, [](cairo_t* k) { ellipse(k, 8, 26, 3.5, 3); }, hex(0xffffff, 0.7));
            stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 16, 21);
                    cairo_curve_to(k, 18, 16, 22, 16, 21, 12);
                },
                hex(0xc8a060), 2);
            sparkle(cr, 21, 11, 7, hex(0xffd040));
            break;
        }
        default: {  // hand cannon
            cairo_save(cr);
            cairo_translate(cr, 4, 20);
            cairo_rotate(cr, 0.18);
            blob(
                cr, [](cairo_t* k) { roundRect(k, -10, -8, 46, 16, 6); }, hex(0xa07a40), -8, 8);
            blob(
                cr, [](cairo_t* k) { roundRect(k, 34, -10, 8, 20, 3); }, l.trim, -10, 10);
            limb(cr, 8, -8, 8, 8, 3, l.trim);
            cairo_restore(cr);
            break;
        }
    }
}

void paintArm(cairo_t* cr, const Look& l) {
    if (l.hero == 2) {
        // The staff stands behind the hand.
        paintWeapon(cr, l);
        limb(cr, 0, 0, 8, 18, 9, l.main);
        blob(
            cr, [](cairo_t* k) { ellipse(k, 9, 21, 5.5, 5.5); }, l.skin, 15, 27);
        return;
    }
    limb(cr, 0, 0, 8, 18, 9, l.main);
    paintWeapon(cr, l);
    blob(
        cr, [](cairo_t* k) { ellipse(k, 9, 21, 5.5, 5.5); }, l.skin, 15, 27);
}

void paintFace(cairo_t* cr, const Look& l) {
    blob(
        cr, [](cairo_t* k) { ellipse(k, 0, 0, 19, 19); }, l.skin, -19, 19);
    fill(
        cr, [](cairo_t* k) { ellipse(k, 12, 7, 4, 2.5); }, hex(0xff8a8a, 0.5));
    for (double ex : {3.0, 12.0}) {
        fill(
            cr, [&](cairo_t* k) { ellipse(k, ex, -1, 3.4, 4.4); }, hex(0xffffff));
        fill(
            cr, [&](cairo_t* k) { ellipse(k, ex + 1.2, -0.5, 2.2, 3); }, kInk);
        fill(
            cr, [&](cairo_t* k) { ellipse(k, ex + 1.8, -1.8, 0.9, 0.9); }, hex(0xffffff));
    }
    stroke(
        cr, [](cairo_t* k) { cairo_arc(k, 9, 8, 4, 0.3, 2.6); }, kInk, 1.8);
}

void paintHead(cairo_t* cr, const Look& l) {
    Rgba hair = l.hair;
    switch (l.hero) {
        case 0: {  // knight helmet with a plume
            paintFace(cr, l);
            auto helm = [](cairo_t* k) {
                cairo_arc(k, 0, -2, 21, M_PI, 2 * M_PI);
                cairo_line_to(k, 21, 2);
                cairo_line_to(k, -21, 2);
                cairo_close_path(k);
            };
            cairo_save(cr);
            cairo_rectangle(cr, -40, -48, 80, 42);
            cairo_clip(cr);
            blob(cr, helm, hex(0xc8d2e2), -23, 2);
            cairo_restore(cr);
            limb(cr, -20, -7, 20, -7, 4, l.trim);
            stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -2, -22);
                    cairo_curve_to(k, -10, -40, -28, -36, -34, -20);
                },
                kInk, 10);
            stroke(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, -2, -22);
                    cairo_curve_to(k, -10, -40, -28, -36, -34, -20);
                },
                l.skinModel ? l.accent : hex(0xd83a3a), 7);
            break;
        }
        case 1: {  // hood
            auto hood = [](cairo_t* k) {
                cairo_move_to(k, 16, -16);
                cairo_curve_to(k, 8, -30, -16, -30, -22, -10);
                cairo_line_to(k, -34, -2);
                cairo_line_to(k, -20, 12);
                cairo_curve_to(k, -22, 0, -14, -14, 16, -16);
                cairo_close_path(k);
            };
            paintFace(cr, l);
            fill(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-4, -19}, {14, -16}, {6, -8}, {-6, -10}});
                },
                hair);
            blob(cr, hood, l.main, -30, 12);
            break;
        }
        case 2: {  // pointed hat
            fill(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-18, -6}, {-24, 18}, {-8, 10}});
                },
                hair);
            paintFace(cr, l);
            auto cone = [](cairo_t* k) {
                cairo_move_to(k, -18, -14);
                cairo_curve_to(k, -10, -30, -18, -40, -30, -46);
                cairo_curve_to(k, -6, -40, 8, -28, 18, -14);
                cairo_close_path(k);
            };
            blob(cr, cone, l.main, -46, -14);
            blob(
                cr, [](cairo_t* k) { ellipse(k, 0, -14, 27, 6); }, darker(l.main, 0.2), -20, -8);
            fill(
                cr, [](cairo_t* k) { star(k, -4, -26, 6, 2.5, 5); }, l.trim);
            break;
        }
        case 3: {  // bandana and goggles
            fill(
                cr, [](cairo_t* k) { ellipse(k, -4, -8, 19, 14); }, hair);
            paintFace(cr, l);
            blob(
                cr, [](cairo_t* k) { roundRect(k, -20, -17, 40, 9, 4); }, l.main, -17, -8);
            blob(
                cr,
                [](cairo_t* k) {
                    polygon(k, {{-18, -14}, {-34, -20}, {-30, -6}});
                },
                l.main, -20, -6);
            blob(
                cr, [](cairo_t* k) { ellipse(k, 8, -18, 6, 5); }, hex(0x9ad8ff), -23, -13);
            blob(
                cr, [](cairo_t* k) { ellipse(k, -4, -18, 6, 5); }, hex(0x9ad8ff), -23, -13);
            break;
        }
        case 4: {  // pigtails
            blob(
                cr, [](cairo_t* k) { ellipse(k, -22, 4, 9, 11); }, hair, -7, 15);
            blob(
                cr, [](cairo_t* k) { ellipse(k, -18, -20, 8, 9); }, hair, -29, -11);
            paintFace(cr, l);
            auto cap = [](cairo_t* k) {
                cairo_arc(k, 0, -2, 20, M_PI * 1.02, M_PI * 1.95);
                cairo_curve_to(k, 10, -12, -8, -8, -20, -4);
                cairo_close_path(k);
            };
            blob(cr, cap, hair, -22, -4);
            limb(cr, -14, -16, 8, -20, 3.5, l.main);
            break;
        }
        default: {  // horned helmet and beard
            paintFace(cr, l);
            auto beard = [](cairo_t* k) {
                cairo_move_to(k, -8, 4);
                cairo_curve_to(k, -6, 22, 18, 24, 20, 4);
                cairo_curve_to(k, 14, 12, 2, 12, -8, 4);
                cairo_close_path(k);
            };
            blob(cr, beard, hair, 4, 22);
            for (double s : {-1.0, 1.0})
                blob(
                    cr,
                    [&](cairo_t* k) {
                        polygon(k, {{s * 16, -12}, {s * 30, -30}, {s * 22, -8}});
                    },
                    hex(0xf0e6c8), -30, -8);
            auto helm = [](cairo_t* k) { roundRect(k, -21, -24, 42, 16, 6); };
            blob(cr, helm, hex(0x9a9aa6), -24, -8);
            limb(cr, -20, -10, 20, -10, 3, l.main);
            break;
        }
    }
    if (l.crown) {
        auto crown = [](cairo_t* k) {
            polygon(k,
                    {{-12, -30}, {-12, -42}, {-6, -35}, {0, -45}, {6, -35}, {12, -42}, {12, -30}});
        };
        blob(cr, crown, hex(0xffd040), -45, -30);
        fill(
            cr, [](cairo_t* k) { ellipse(k, 0, -34, 2.5, 2.5); }, hex(0xe0305a));
    }
}

void paintFlash(cairo_t* cr, const Look& l) {
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 0, 0, 15, 15); }, 0, 0, 15, hex(0xffffff, 0.95),
        withAlpha(l.accent, 0.0));
    fill(
        cr, [](cairo_t* k) { star(k, 0, 0, 15, 3, 4); }, hex(0xffffff, 0.9));
}

// Where each hero's weapon tip is, in hero coordinates.
constexpr double kTip[6][2] = {{53, -26}, {62, 23}, {28, -36}, {70, 20}, {34, 14}, {56, 26}};

std::vector<PartDef> parts(const Look& l) {
    std::vector<PartDef> v;
    if (l.skinModel)
        v.push_back({"aura", 0, 0, -62, -74, 62, 74, -4, paintAura});
    v.push_back({"shadow", 0, 58, -34, -10, 34, 10, -3, paintShadow});
    if (l.skinModel)
        v.push_back({"cape", -2, -8, -32, -6, 14, 52, -2, paintCape});
    v.push_back({"armback", -13, 0, -12, -8, 10, 32, -1, paintArmBack});
    v.push_back({"legs", 0, 44, -24, -18, 24, 17, 0, paintLegs});
    v.push_back({"torso", 0, 14, -28, -23, 28, 25, 1, paintTorso});
    v.push_back({"head", 2, -30, -40, -50, 40, 30, 2, paintHead});
    v.push_back({"arm", 13, 0, -18, -54, 66, 52, 3, paintArm});
    v.push_back({"flash", kTip[l.hero][0], kTip[l.hero][1], -16, -16, 16, 16, 4, paintFlash});
    return v;
}

}  // namespace

Rgba modelAccent(int hero, int model) {
    return lookOf(hero, model).accent;
}

void paintHero(cairo_t* cr, int hero, int model, double cx, double cy, double scale) {
    Look l = lookOf(hero, model);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    for (const auto& p : parts(l)) {
        if (p.name == "flash")
            continue;
        cairo_save(cr);
        cairo_translate(cr, p.ax, p.ay);
        p.paint(cr, l);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void rigHero(Rig& rig, const std::string& parent, const std::string& prefix, int hero, int model,
             double x, double y, double scale) {
    Look l = lookOf(hero, model);
    for (const auto& p : parts(l)) {
        int w = static_cast<int>(std::ceil((p.right - p.left) * scale));
        int h = static_cast<int>(std::ceil((p.bottom - p.top) * scale));
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -p.left, -p.top);
        p.paint(cr, l);
        double ax = -p.left / (p.right - p.left);
        double ay = p.bottom / (p.bottom - p.top);
        const double shoulderX = 13, shoulderY = 0;
        if (p.name == "arm") {
            // The arm and its weapon flash turn together about the shoulder; sprites never
            // hold children, so a plain node carries both.
            rig.group(parent, prefix + "armpivot", x + shoulderX * scale, y - shoulderY * scale,
                      p.z);
            rig.part(prefix + "armpivot", prefix + p.name, c, 0, 0, 0, ax, ay);
        } else if (p.name == "flash") {
            // The weapon's flash is an effect: it goes in the hero's effects folder.
            std::string base = rig.folder().substr(rig.folder().find_last_of('/') + 1);
            std::string rel = std::string(kHeroFolders[hero]) + "/texiao/" + base + "_flash.png";
            rig.partAt(prefix + "armpivot", prefix + p.name, rel, c, (p.ax - shoulderX) * scale,
                       -(p.ay - shoulderY) * scale, 1, ax, ay);
            rig.node(prefix + p.name).visible = false;
        } else {
            rig.part(parent, prefix + p.name, c, x + p.ax * scale, y - p.ay * scale, p.z, ax, ay);
        }
    }
}

}  // namespace assetgen
