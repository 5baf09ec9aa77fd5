// SPDX-License-Identifier: MIT
// The ten monster kinds, the six bosses and the boss's reward coin. All live in the battle
// folder "gamescene", where the search finds "xiaoguai_%d/xiaoguai_%d.csb" and the rest.

#include <cmath>
#include <string>

#include "Draw.h"
#include "Rig.h"
#include "art/Art.h"

namespace assetgen {

namespace {

const Rgba kInk = hex(0x24182a);

struct Kind {
    Rgba colour;
    int shape;  // 0 slime 1 bat 2 eye 3 ghost 4 mushroom 5 imp 6 golem 7 jelly 8 devil 9 bee
    int extra;  // 0 none, 1 bat wings, 2 feather wings, 3 insect wings, 4 tentacles
};

constexpr uint32_t kColour[10] = {0x5cc850, 0x8a5ac8, 0xf2f2f2, 0xd8e8ff, 0xd83a3a,
                                  0xff8a2a, 0x8a8a96, 0x5ad8e8, 0xd0303a, 0xf2c82a};
constexpr int kExtra[10] = {0, 1, 2, 0, 0, 0, 0, 4, 0, 3};

void face(cairo_t* cr, double s, bool angry, Rgba eye = hex(0xffffff)) {
    for (double ex : {-0.28, 0.28}) {
        fill(
            cr, [&](cairo_t* k) { ellipse(k, ex * s, -0.08 * s, 0.13 * s, 0.16 * s); }, eye);
        stroke(
            cr, [&](cairo_t* k) { ellipse(k, ex * s, -0.08 * s, 0.13 * s, 0.16 * s); }, kInk, 1.5);
        fill(
            cr, [&](cairo_t* k) { ellipse(k, ex * s + 0.02 * s, -0.05 * s, 0.07 * s, 0.09 * s); },
            kInk);
        fill(
            cr, [&](cairo_t* k) { ellipse(k, ex * s + 0.05 * s, -0.09 * s, 0.025 * s, 0.025 * s); },
            hex(0xffffff));
        if (angry)
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, ex * s - 0.14 * s * (ex < 0 ? 1 : -1), -0.3 * s);
                    cairo_line_to(k, ex * s + 0.12 * s * (ex < 0 ? 1 : -1), -0.22 * s);
                },
                kInk, 0.05 * s);
    }
    auto mouth = [&](cairo_t* k) {
        cairo_move_to(k, -0.16 * s, 0.18 * s);
        cairo_curve_to(k, -0.06 * s, 0.28 * s, 0.06 * s, 0.28 * s, 0.16 * s, 0.18 * s);
        cairo_close_path(k);
    };
    fill(cr, mouth, hex(0x5a1a2a));
    fill(
        cr,
        [&](cairo_t* k) {
            polygon(k, {{-0.1 * s, 0.19 * s}, {-0.06 * s, 0.25 * s}, {-0.02 * s, 0.2 * s}});
        },
        hex(0xffffff));
    fill(
        cr,
        [&](cairo_t* k) {
            polygon(k, {{0.1 * s, 0.19 * s}, {0.06 * s, 0.25 * s}, {0.02 * s, 0.2 * s}});
        },
        hex(0xffffff));
}

void shaded(cairo_t* cr, const PathFn& p, Rgba c, double s) {
    fillRadial(cr, p, -0.25 * s, -0.3 * s, 1.3 * s, lighter(c, 0.45), darker(c, 0.3));
    stroke(cr, p, kInk, std::max(2.0, 0.05 * s));
}

// Draws the body of a monster kind centred on (0, 0); s is about its radius.
void paintBody(cairo_t* cr, int shape, Rgba c, double s) {
    switch (shape) {
        case 0: {
            auto p = [&](cairo_t* k) {
                cairo_move_to(k, 0, -s);
                cairo_curve_to(k, 0.5 * s, -0.6 * s, s, 0.1 * s, 0.95 * s, 0.5 * s);
                cairo_curve_to(k, 0.9 * s, 0.9 * s, -0.9 * s, 0.9 * s, -0.95 * s, 0.5 * s);
                cairo_curve_to(k, -s, 0.1 * s, -0.5 * s, -0.6 * s, 0, -s);
                cairo_close_path(k);
            };
            shaded(cr, p, c, s);
            fill(
                cr, [&](cairo_t* k) { ellipse(k, -0.35 * s, -0.35 * s, 0.12 * s, 0.2 * s); },
                hex(0xffffff, 0.6));
            cairo_save(cr);
            cairo_translate(cr, 0, 0.2 * s);
            face(cr, s * 0.9, false);
            cairo_restore(cr);
            break;
        }
        case 1:
        case 8: {
            auto ears = [&](cairo_t* k) {
                polygon(k, {{-0.6 * s, -0.5 * s}, {-0.5 * s, -1.05 * s}, {-0.15 * s, -0.75 * s}});
                polygon(k, {{0.6 * s, -0.5 * s}, {0.5 * s, -1.05 * s}, {0.15 * s, -0.75 * s}});
            };
            shaded(cr, ears, shape == 8 ? hex(0xf0e6c8) : darker(c, 0.2), s);
            shaded(
                cr, [&](cairo_t* k) { ellipse(k, 0, 0, 0.8 * s, 0.78 * s); }, c, s);
            fill(
                cr, [&](cairo_t* k) { ellipse(k, 0, 0.35 * s, 0.45 * s, 0.3 * s); },
                lighter(c, 0.3));
            face(cr, s * 0.95, true, shape == 8 ? hex(0xfff080) : hex(0xffffff));
            break;
        }
        case 2: {
            shaded(
                cr, [&](cairo_t* k) { ellipse(k, 0, 0, 0.85 * s, 0.85 * s); }, c, s);
            for (int i = 0; i < 5; ++i) {
                double a = i * 1.25 + 0.4;
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, 0.8 * s * std::cos(a), 0.8 * s * std::sin(a));
                        cairo_line_to(k, 0.55 * s * std::cos(a + 0.2),
                                      0.55 * s * std::sin(a + 0.2));
                    },
                    hex(0xd83040, 0.7), 2);
            }
            fillRadial(
                cr, [&](cairo_t* k) { ellipse(k, 0.05 * s, 0, 0.42 * s, 0.42 * s); }, 0, 0,
                0.42 * s, hex(0xff6a3a), hex(0xa01830));
            fill(
                cr, [&](cairo_t* k) { ellipse(k, 0.05 * s, 0, 0.2 * s, 0.24 * s); }, kInk);
            fill(
                cr, [&](cairo_t* k) { ellipse(k, 0.14 * s, -0.1 * s, 0.07 * s, 0.07 * s); },
                hex(0xffffff));
            break;
        }
        case 3: {
            auto p = [&](cairo_t* k) {
                cairo_move_to(k, -0.75 * s, 0.8 * s);
                cairo_line_to(k, -0.75 * s, -0.1 * s);
                cairo_arc(k, 0, -0.1 * s, 0.75 * s, M_PI, 2 * M_PI);
                cairo_line_to(k, 0.75 * s, 0.8 * s);
                for (int i = 0; i < 4; ++i) {
                    double x0 = 0.75 * s - i * 0.375 * s;
                    cairo_curve_to(k, x0 - 0.1 * s, 0.55 * s, x0 - 0.28 * s, 0.55 * s,
                                   x0 - 0.375 * s, 0.8 * s);
                }
                cairo_close_path(k);
            };
            fillVertical(cr, p, -0.85 * s, 0.8 * s, withAlpha(c, 0.95), withAlpha(c, 0.55));
            stroke(cr, p, hex(0x6a7aa8), 2.5);
            face(cr, s * 0.9, false, hex(0x30305a));
            break;
        }
        case 4: {
            shaded(
                cr,
                [&](cairo_t* k) { roundRect(k, -0.42 * s, -0.2 * s, 0.84 * s, 1.0 * s, 0.3 * s); },
                hex(0xf0dcb8), s);
            auto cap = [&](cairo_t* k) {
                cairo_move_to(k, -s, 0.05 * s);
                cairo_curve_to(k, -s, -1.1 * s, s, -1.1 * s, s, 0.05 * s);
                cairo_close_path(k);
            };
            shaded(cr, cap, c, s);
            const double spots[3][3] = {{-0.5, -0.3, 0.14}, {0.1, -0.6, 0.16}, {0.55, -0.25, 0.12}};
            for (const auto& d : spots)
                fill(
                    cr, [&](cairo_t* k) { ellipse(k, d[0] * s, d[1] * s, d[2] * s, d[2] * s); },
                    hex(0xffffff));
            cairo_save(cr);
            cairo_translate(cr, 0, 0.45 * s);
            face(cr, s * 0.6, false);
            cairo_restore(cr);
            break;
        }
        case 5: {
            auto p = [&](cairo_t* k) {
                cairo_move_to(k, 0, -1.05 * s);
                cairo_curve_to(k, 0.2 * s, -0.6 * s, 0.5 * s, -0.9 * s, 0.45 * s, -0.45 * s);
                cairo_curve_to(k, 0.9 * s, -0.3 * s, 0.9 * s, 0.8 * s, 0, 0.82 * s);
                cairo_curve_to(k, -0.9 * s, 0.8 * s, -0.9 * s, -0.3 * s, -0.45 * s, -0.5 * s);
                cairo_curve_to(k, -0.4 * s, -0.8 * s, -0.15 * s, -0.6 * s, 0, -1.05 * s);
                cairo_close_path(k);
            };
            fillVertical(cr, p, -s, 0.8 * s, hex(0xffe060), c);
            stroke(cr, p, hex(0xa0301a), 2.5);
            cairo_save(cr);
            cairo_translate(cr, 0, 0.15 * s);
            face(cr, s * 0.85, true, hex(0xfff6c0));
            cairo_restore(cr);
            break;
        }
        case 6: {
            auto p = [&](cairo_t* k) {
                polygon(k, {{-0.7 * s, -0.7 * s},
                            {0.1 * s, -0.9 * s},
                            {0.8 * s, -0.6 * s},
                            {0.9 * s, 0.3 * s},
                            {0.6 * s, 0.85 * s},
                            {-0.6 * s, 0.85 * s},
                            {-0.9 * s, 0.2 * s}});
            };
            shaded(cr, p, c, s);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, 0.2 * s, -0.85 * s);
                    cairo_line_to(k, 0.05 * s, -0.5 * s);
                    cairo_line_to(k, 0.3 * s, -0.35 * s);
                },
                darker(c, 0.5), 2.5);
            face(cr, s * 0.9, true, hex(0x9af0ff));
            break;
        }
        case 7: {
            auto dome = [&](cairo_t* k) {
                cairo_arc(k, 0, 0.1 * s, 0.85 * s, M_PI, 2 * M_PI);
                cairo_curve_to(k, 0.6 * s, 0.35 * s, -0.6 * s, 0.35 * s, -0.85 * s, 0.1 * s);
                cairo_close_path(k);
            };
            fillVertical(cr, dome, -0.8 * s, 0.35 * s, withAlpha(lighter(c, 0.4), 0.95),
                         withAlpha(c, 0.8));
            stroke(cr, dome, hex(0x2a7a9a), 2.5);
            cairo_save(cr);
            cairo_translate(cr, 0, -0.2 * s);
            face(cr, s * 0.75, false);
            cairo_restore(cr);
            break;
        }
        default: {
            cairo_save(cr);
            auto body = [&](cairo_t* k) { ellipse(k, 0, 0, 0.85 * s, 0.7 * s); };
            shaded(cr, body, c, s);
            cairo_new_path(cr);
            body(cr);
            cairo_clip(cr);
            for (double x : {-0.45, 0.05, 0.55})
                fill(
                    cr, [&](cairo_t* k) { cairo_rectangle(k, x * s, -s, 0.2 * s, 2 * s); },
                    hex(0x2a2220));
            cairo_restore(cr);
            stroke(
                cr, [&](cairo_t* k) { ellipse(k, 0, 0, 0.85 * s, 0.7 * s); }, kInk, 2.5);
            fill(
                cr,
                [&](cairo_t* k) {
                    polygon(k, {{-0.85 * s, 0}, {-1.1 * s, 0.08 * s}, {-0.82 * s, 0.18 * s}});
                },
                kInk);
            face(cr, s * 0.8, true);
            break;
        }
    }
}

void paintWing(cairo_t* cr, int extra, Rgba c, double s) {
    // Drawn for the right side, hinge at (0, 0), reaching right and up.
    if (extra == 1) {
        auto p = [&](cairo_t* k) {
            cairo_move_to(k, 0, 0);
            cairo_line_to(k, 0.5 * s, -0.6 * s);
            cairo_line_to(k, 0.95 * s, -0.45 * s);
            cairo_curve_to(k, 0.8 * s, -0.2 * s, 0.85 * s, 0, 0.9 * s, 0.15 * s);
            cairo_curve_to(k, 0.65 * s, 0, 0.55 * s, 0.1 * s, 0.45 * s, 0.25 * s);
            cairo_curve_to(k, 0.3 * s, 0.05 * s, 0.15 * s, 0.1 * s, 0, 0.15 * s);
            cairo_close_path(k);
        };
        shaded(cr, p, darker(c, 0.25), s);
    } else if (extra == 2) {
        for (int i = 0; i < 3; ++i)
            shaded(
                cr,
                [&](cairo_t* k) {
                    ellipse(k, (0.35 + 0.12 * i) * s, (-0.25 + 0.15 * i) * s, 0.35 * s, 0.12 * s);
                },
                hex(0xfff6e0), s * 0.6);
    } else {
        auto p = [&](cairo_t* k) { ellipse(k, 0.35 * s, -0.35 * s, 0.4 * s, 0.22 * s); };
        fillVertical(cr, p, -0.6 * s, 0, hex(0xffffff, 0.8), hex(0xb8e0ff, 0.5));
        stroke(cr, p, hex(0x6a8ab0), 1.5);
    }
}

void paintTentacles(cairo_t* cr, Rgba c, double s) {
    for (int i = 0; i < 5; ++i) {
        double x = (-0.6 + 0.3 * i) * s;
        auto p = [&](cairo_t* k) {
            cairo_move_to(k, x, 0);
            cairo_curve_to(k, x - 0.15 * s, 0.3 * s, x + 0.15 * s, 0.5 * s, x - 0.05 * s, 0.8 * s);
        };
        stroke(cr, p, kInk, 0.14 * s + 3);
        stroke(cr, p, c, 0.14 * s);
    }
}

// Draws into a square picture of side 2.4 s with the body centred.
Canvas bodyPicture(int shape, Rgba c, double s, double hit) {
    int side = static_cast<int>(std::ceil(2.4 * s));
    Canvas pic(side, side);
    cairo_t* cr = pic.cr();
    cairo_translate(cr, side / 2.0, side / 2.0);
    paintBody(cr, shape, c, s);
    if (hit > 0) {
        // The hurt flash: the picture tinted towards a hot white.
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, 1, 0.85, 0.85, hit);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    return pic;
}

void addWings(Rig& r, const std::string& parent, int extra, Rgba c, double s, double hingeX,
              double hingeY) {
    int w = static_cast<int>(std::ceil(1.3 * s)), h = static_cast<int>(std::ceil(1.1 * s));
    for (int side : {1, -1}) {
        Canvas wing(w, h);
        cairo_t* cr = wing.cr();
        // hinge at (0.1 s, 0.7 s) of the picture; the left wing is the mirror image.
        if (side < 0) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_translate(cr, 0.1 * s, 0.7 * s);
        paintWing(cr, extra, c, s);
        double ax = side > 0 ? 0.1 * s / w : 1 - 0.1 * s / w;
        double ay = 1 - 0.7 * s / h;
        r.part(parent, side > 0 ? "wing_r" : "wing_l", wing, side * hingeX, hingeY, -1, ax, ay);
    }
}

void monster(Output& out, int k) {
    std::string name = "xiaoguai_" + std::to_string(k);
    Rig r(out, "gamescene/" + name);
    int shape = k - 1;
    Rgba c = hex(kColour[shape]);
    const double s = 40;
    Canvas shadow(90, 24);
    fillRadial(
        shadow.cr(), [](cairo_t* x) { ellipse(x, 45, 12, 42, 10); }, 45, 12, 42, hex(0x000000, 0.3),
        hex(0x000000, 0.0));
    // The game moves and scales the file's root as the monster bobs, so the death is keyed
    // on a group inside it.
    r.group("", "monster", 0, 0, 0);
    r.part("monster", "shadow", shadow, 0, -52, -2);
    if (kExtra[shape] == 4) {
        Canvas legs(static_cast<int>(1.6 * s), static_cast<int>(1.0 * s));
        cairo_translate(legs.cr(), 0.8 * s, 0.05 * s);
        paintTentacles(legs.cr(), c, s);
        r.part("monster", "legs", legs, 0, 0, -1, 0.5, 0.95);
    }
    Canvas body = bodyPicture(shape, c, s, 0);
    r.part("monster", "body", body, 0, 0, 0);
    Canvas hurt = bodyPicture(shape, c, s, 0.6);
    CsbImage hurtImage = r.picture("body_hit", hurt);
    if (kExtra[shape] == 1 || kExtra[shape] == 2 || kExtra[shape] == 3)
        addWings(r, "monster", kExtra[shape], c, s, 0.55 * s, 0.1 * s);

    // Alive: squash and stretch, wings beat, tentacles sway.
    int d1 = r.anim("D1", 40);
    r.pulse(d1, "body", 40, 1.07, 0.93);
    r.bob(d1, "body", 40, 0, -3);
    if (kExtra[shape] >= 1 && kExtra[shape] <= 3)
        for (const char* w : {"wing_l", "wing_r"}) {
            double dir = w[5] == 'r' ? -1 : 1;
            for (auto [f, a] :
                 {std::pair{0, 0.0}, {10, 28.0 * dir}, {20, 0.0}, {30, 28.0 * dir}, {39, 0.0}})
                r.key(d1, w, Prop::Rotation, f, a);
        }
    if (kExtra[shape] == 4)
        r.swing(d1, "legs", 40, 8);

    // Hit: a white flash, a shake, then the monster shrinks away.
    int d2 = r.anim("D2", 30);
    r.key(d2, "body", Prop::Image, 0, hurtImage);
    for (auto [f, a] :
         {std::pair{0, 0.0}, {4, -14.0}, {8, 14.0}, {12, -10.0}, {16, 0.0}, {29, 90.0}})
        r.key(d2, "body", Prop::Rotation, f, a);
    r.key(d2, "monster", Prop::Scale, 0, Vec2{1.15, 1.15});
    r.key(d2, "monster", Prop::Scale, 16, Vec2{1.0, 1.0});
    r.key(d2, "monster", Prop::Scale, 29, Vec2{0.05, 0.05});
    r.key(d2, "monster", Prop::Visible, 0, true);
    r.key(d2, "monster", Prop::Visible, 29, false);
    r.write(name + ".csb");
}

struct BossLook {
    int shape;
    uint32_t colour;
    bool wings;
};

constexpr BossLook kBoss[6] = {{0, 0x3aa83a, false}, {1, 0x5a2a9a, true},  {2, 0xffe8e0, true},
                               {3, 0xb8c8ff, false}, {6, 0xc8502a, false}, {8, 0x9a1020, true}};

void boss(Output& out, int k) {
    std::string name = "boss_" + std::to_string(k);
    Rig r(out, "gamescene/" + name);
    const BossLook& b = kBoss[k - 1];
    Rgba c = hex(b.colour);
    const double s = 92;
    Canvas aura(300, 300);
    fillRadial(
        aura.cr(), [](cairo_t* x) { ellipse(x, 150, 150, 148, 148); }, 150, 150, 148,
        hex(0xff3a3a, 0.35), hex(0xff3a3a, 0.0));
    r.part("", "aura", aura, 0, 0, -3);
    if (b.wings)
        addWings(r, "", b.shape == 2 ? 2 : 1, c, s, 0.55 * s, 0.15 * s);
    // Claws for the wingless ones.
    if (!b.wings)
        for (int side : {1, -1}) {
            Canvas claw(70, 90);
            cairo_t* cr = claw.cr();
            auto p = [&](cairo_t* x) {
                cairo_move_to(x, 35, 6);
                cairo_curve_to(x, 60, 20, 62, 60, 40, 80);
                cairo_line_to(x, 30, 70);
                cairo_line_to(x, 20, 84);
                cairo_line_to(x, 14, 66);
                cairo_curve_to(x, 8, 40, 14, 16, 35, 6);
                cairo_close_path(x);
            };
            shaded(cr, p, darker(c, 0.15), 60);
            r.part("", side > 0 ? "arm_r" : "arm_l", claw, side * 0.85 * s, 0.05 * s, 1, 0.5, 0.93);
            r.node(side > 0 ? "arm_r" : "arm_l").sx = side;
        }
    Canvas body = bodyPicture(b.shape, c, s, 0);
    r.part("", "body", body, 0, 0, 0);
    Canvas hurt = bodyPicture(b.shape, c, s, 0.55);
    CsbImage hurtImage = r.picture("body_hit", hurt);
    Canvas crown(120, 80);
    {
        cairo_t* cr = crown.cr();
        auto p = [](cairo_t* x) {
            polygon(x, {{10, 74}, {6, 18}, {34, 44}, {60, 6}, {86, 44}, {114, 18}, {110, 74}});
        };
        fillVertical(cr, p, 6, 74, hex(0xfff0a0), hex(0xd09a10));
        stroke(cr, p, hex(0x6a4a08), 3);
        for (double x : {34.0, 60.0, 86.0})
            fill(
                cr, [&](cairo_t* k2) { ellipse(k2, x, 60, 7, 7); },
                x == 60 ? hex(0xe0305a) : hex(0x30a0e0));
    }
    r.part("", "crown", crown, 0, 0.9 * s + 28, 2);
    r.node("crown").rotation = -8;

    int d1 = r.anim("D1", 60);
    r.pulse(d1, "body", 60, 1.05, 0.95);
    r.bob(d1, "crown", 60, 0, -6);
    r.pulse(d1, "aura", 60, 1.15, 1.15);
    if (b.wings)
        for (const char* w : {"wing_l", "wing_r"}) {
            double dir = w[5] == 'r' ? -1 : 1;
            for (auto [f, a] :
                 {std::pair{0, 0.0}, {15, 22.0 * dir}, {30, 0.0}, {45, 22.0 * dir}, {59, 0.0}})
                r.key(d1, w, Prop::Rotation, f, a);
        }
    else
        for (const char* a : {"arm_l", "arm_r"})
            r.swing(d1, a, 60, a[4] == 'l' ? 14 : -14);

    int d2 = r.anim("D2", 24);
    r.key(d2, "body", Prop::Image, 0, hurtImage);
    r.key(d2, "body", Prop::Image, 16, CsbImage{"gamescene/" + name + "/body.png", ""});
    for (auto [f, x] :
         {std::pair{0, 0.0}, {3, -10.0}, {6, 10.0}, {9, -7.0}, {12, 6.0}, {16, 0.0}, {23, 0.0}})
        r.key(d2, "body", Prop::Position, f, Vec2{x, 0});
    r.key(d2, "crown", Prop::Rotation, 0, -8.0);
    r.key(d2, "crown", Prop::Rotation, 6, 10.0);
    r.key(d2, "crown", Prop::Rotation, 23, -8.0);
    r.write(name + ".csb");
}

void rewardCoin(Output& out) {
    Rig r(out, "gamescene/xiaojinbi");
    Canvas glowPic(130, 130);
    fillRadial(
        glowPic.cr(), [](cairo_t* x) { ellipse(x, 65, 65, 64, 64); }, 65, 65, 64,
        hex(0xfff0a0, 0.8), hex(0xffd040, 0.0));
    r.part("", "glow", glowPic, 0, 0, 0);
    Canvas face(72, 72);
    coin(face.cr(), 36, 36, 33);
    r.part("", "coin", face, 0, 0, 1);
    Canvas shine(60, 60);
    sparkle(shine.cr(), 30, 30, 28, hex(0xffffff));
    r.part("", "shine", shine, 18, 18, 2);
    int d1 = r.anim("D1", 36);
    // Spinning: the face narrows to its edge and back.
    r.key(d1, "coin", Prop::Scale, 0, Vec2{1, 1});
    r.key(d1, "coin", Prop::Scale, 9, Vec2{0.12, 1});
    r.key(d1, "coin", Prop::Scale, 18, Vec2{-1, 1});
    r.key(d1, "coin", Prop::Scale, 27, Vec2{-0.12, 1});
    r.key(d1, "coin", Prop::Scale, 35, Vec2{1, 1});
    r.pulse(d1, "glow", 36, 1.2, 1.2);
    r.spin(d1, "shine", 36, 1);
    int d2 = r.anim("D2", 24);
    r.key(d2, "shine", Prop::Scale, 0, Vec2{0.5, 0.5});
    r.key(d2, "shine", Prop::Scale, 12, Vec2{2.2, 2.2});
    r.key(d2, "shine", Prop::Scale, 23, Vec2{0.2, 0.2});
    r.pulse(d2, "glow", 24, 1.6, 1.6);
    r.write("xiaojinbi.csb");
}

}  // namespace

void makeMonsters(Output& out) {
    for (int k = 1; k <= 10; ++k)
        monster(out, k);
    for (int k = 1; k <= 6; ++k)
        boss(out, k);
    rewardCoin(out);
}

}  // namespace assetgen
