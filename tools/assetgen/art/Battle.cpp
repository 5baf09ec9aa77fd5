// SPDX-License-Identifier: MIT
// The battle's fixed screen (folder "gamescene"): backgrounds, frame, counters' icons, bars,
// key hints and the battle's messages. Sizes follow the battle layout at 1280 x 720.

#include <cmath>

#include "Draw.h"
#include "art/Art.h"
#include "art/Scenery.h"
#include "art/Ui.h"

namespace assetgen {

namespace {

// The background sways between x = 279 and 1001, so it must reach 1001 units either side
// of its centre to keep the screen covered.
constexpr int kBgW = 2016, kBgH = 720;

// The far and mid layers carry one colour each, and background derives their second shade with
// darker; the sky and the ground store both ends of their gradient.
struct Theme {
    uint32_t skyTop, skyBottom, far, mid, groundTop, groundBottom;
    int kind;  // 0 meadow 1 desert 2 snow 3 night 4 volcano
};

// Row n - 1 belongs to background n, and its last value repeats the row's own index, so background
// 3 reads row 2 and gets the snow scenery. The rows are filled by position, so changing the order
// of Theme's fields means changing each row too.
constexpr Theme kThemes[5] = {
    {0x5ab0ea, 0xd8f0ff, 0x9ac8a8, 0x6aae58, 0x5aa040, 0x2e6a24, 0},
    {0xf0a050, 0xfff0b8, 0xe8c088, 0xd8a060, 0xe8c070, 0xb07a3a, 1},
    {0x8ab8e0, 0xeef6ff, 0xc8d8ea, 0xe8f0f8, 0xf4f8ff, 0xb8c8dc, 2},
    {0x0a1030, 0x2a3a70, 0x2a2a5a, 0x1e2a4a, 0x24406a, 0x0e1a2e, 3},
    {0x2a0a0a, 0xa03a1a, 0x4a1a1a, 0x3a1410, 0x4a2a20, 0x1a0a08, 4},
};

// Paints strictly from back to front: sky, sun or moon or volcano, far hills, mid hills, ground.
// Each layer covers the lower part of what stands behind it, so moving a step changes what stays
// visible. n must be 1 to 5, because it indexes kThemes without a check.
void background(Output& out, int n) {
    const Theme& t = kThemes[n - 1];
    Canvas c(kBgW, kBgH);
    cairo_t* cr = c.cr();
    skyGradient(cr, kBgW, kBgH, hex(t.skyTop), hex(t.skyBottom));
    // Night and volcano bring their own sky; the last branch serves the other three kinds, which
    // share a sun and clouds.
    if (t.kind == 3) {
        starField(cr, kBgW, 380, 160, 7);
        // The halo goes down before the disc so that the disc keeps a crisp edge. Its outer colour
        // is the same tint at zero alpha, which lets it melt into the sky.
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 1500, 120, 120, 120); }, 1500, 120, 120,
            hex(0xfff8d8, 0.5), hex(0xfff8d8, 0.0));
        fill(
            cr, [](cairo_t* k) { ellipse(k, 1500, 120, 46, 46); }, hex(0xfff6d0));
    } else if (t.kind == 4) {
        fill(
            cr,
            [](cairo_t* k) {
                // The crater is the flat top from x = 960 to 1060. The hills painted later overlap
                // the cone's foot, so its straight lower edge does not show as a cut.
                polygon(k, {{700, 520}, {960, 170}, {1060, 170}, {1320, 520}});
            },
            hex(0x2a1010));
        // Centred on the crater, halfway between 960 and 1060, and painted over the cone so that
        // the rim glows too.
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 1010, 170, 160, 90); }, 1010, 170, 160,
            hex(0xffa030, 0.8), hex(0xff3010, 0.0));
        fill(
            cr,
            [](cairo_t* k) {
                // The stream starts 5 units below the rim and inside its width, and is painted
                // after the glow so that it stays the brighter of the two.
                polygon(k, {{985, 175}, {1035, 175}, {1060, 330}, {1000, 420}, {970, 300}});
            },
            hex(0xff7020, 0.9));
    } else {
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 420, 130, 150, 150); }, 420, 130, 150,
            hex(0xfffbe0, 0.8), hex(0xfffbe0, 0.0));
        fill(
            cr, [](cairo_t* k) { ellipse(k, 420, 130, 50, 50); }, hex(0xfff6c8));
        // Only the first entry names its type. Its double literals fix the tuple type for the
        // whole list, and the braced integers after it are converted to double.
        for (auto [x, y, s] :
             {std::tuple{250.0, 90.0, 90.0}, {820, 160, 70}, {1300, 70, 110}, {1760, 150, 80}})
            cloud(cr, x, y, s, t.kind == 1 ? 0.6 : 0.9);
    }
    // The factor 0.7 * n gives each of the five pictures its own ridge line. The mid and ground
    // layers use 1.9 * n and 3.1 * n, so the three ridges within one picture differ as well.
    hills(cr, kBgW, kBgH, 380, 60, 0.7 * n, hex(t.far), darker(hex(t.far), 0.2));
    // These trees belong to the far slope, so they are planted before the mid hills are painted.
    // Fourteen at a step of 145 run from x = 80 to 1965, inside the 2016 width, and i % 3 staggers
    // them at 470, 480 and 490.
    if (t.kind == 2)
        for (int i = 0; i < 14; ++i)
            pine(cr, 80 + i * 145, 470 + (i % 3) * 10, 110, hex(0x3a6a5a));
    hills(cr, kBgW, kBgH, 470, 40, 1.9 * n, hex(t.mid), darker(hex(t.mid), 0.25));
    // The meadow's trees stand on the mid slope: after the mid hills, which would hide them, and
    // before the ground layer.
    if (t.kind == 0)
        for (int i = 0; i < 12; ++i)
            pine(cr, 40 + i * 170, 520, 90, hex(0x3a8a3a));
    if (t.kind == 1)
        for (int i = 0; i < 6; ++i) {
            // The trunk's left edge; both arms are placed relative to it. The six plants run from
            // x = 150 to 1800.
            double x = 150 + i * 330;
            fill(
                cr, [&](cairo_t* k) { roundRect(k, x, 430, 22, 110, 10); }, hex(0x4a8a3a));
            fill(
                cr, [&](cairo_t* k) { roundRect(k, x - 24, 460, 20, 50, 9); }, hex(0x4a8a3a));
            fill(
                cr, [&](cairo_t* k) { roundRect(k, x + 26, 450, 20, 44, 9); }, hex(0x4a8a3a));
        }
    hills(cr, kBgW, kBgH, 560, 18, 3.1 * n, hex(t.groundTop), hex(t.groundBottom));
    if (t.kind == 4)
        for (int i = 0; i < 5; ++i)
            stroke(
                cr,
                [&](cairo_t* k) {
                    // The cracks come after the ground layer, which would otherwise cover them.
                    // Each rises from the bottom edge and ends 100 units further right; the last
                    // goes from x = 1780 to 1880, still inside the picture.
                    cairo_move_to(k, 100 + i * 420, 720);
                    cairo_curve_to(k, 160 + i * 420, 650, 120 + i * 420, 620, 200 + i * 420, 580);
                },
                hex(0xff6a20, 0.8), 8);
    out.png("gamescene/gamebg_" + std::to_string(n) + ".png", c);
}

void frame(Output& out) {
    Canvas c(1280, 720);
    cairo_t* cr = c.cr();
    // Top bar behind the counters: gold at x 390 with its coin, boss bar at 640, mission at
    // 922.
    auto bar = [](cairo_t* k) {
        cairo_move_to(k, 0, 0);
        cairo_line_to(k, 1280, 0);
        cairo_line_to(k, 1280, 62);
        cairo_curve_to(k, 1100, 62, 1080, 76, 1000, 76);
        cairo_line_to(k, 280, 76);
        cairo_curve_to(k, 200, 76, 180, 62, 0, 62);
        cairo_close_path(k);
    };
    fillVertical(cr, bar, 0, 76, hex(0x1a2440, 0.92), hex(0x2a3a60, 0.85));
    stroke(cr, bar, hex(0xd9b45a), 3);
    // Side rails and bottom corners keep the picture framed without covering the field.
    for (int side : {0, 1}) {
        double x = side ? 1280 - 10 : 0;
        fillVertical(
            cr, [&](cairo_t* k) { cairo_rectangle(k, x, 60, 10, 660); }, 60, 720,
            hex(0x2a3a60, 0.8), hex(0x1a2440, 0.9));
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, side ? x : 10, 62);
                cairo_line_to(k, side ? x : 10, 720);
            },
            hex(0xd9b45a), 2);
    }
    // The gold number is centred on x 390 and grows both ways; six digits reach x 327.
    coin(cr, 302, 35, 15);
    addMark(cr, MarkKind::Icon, 287, 20, 317, 50);
    TextStyle t = captionStyle(24, hex(0xcfe6ff));
    drawText(cr, t, "关卡", 870, 35);
    out.png("gamescene/gameframe.png", c);
}

void icons(Output& out) {
    {
        // Countdown: a clock face. The number stands 35 units right of the picture's centre,
        // so the clock keeps to the picture's left and leaves the number its room.
        Canvas c(56, 44);
        cairo_t* cr = c.cr();
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 17, 22, 16, 16); }, 13, 18, 19, hex(0xffffff),
            hex(0xb8d8ff));
        stroke(
            cr, [](cairo_t* k) { ellipse(k, 17, 22, 16, 16); }, hex(0x1a2a50), 3);
        stroke(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 17, 22);
                cairo_line_to(k, 17, 12);
                cairo_move_to(k, 17, 22);
                cairo_line_to(k, 25, 25);
            },
            hex(0xd03030), 3);
        addMark(cr, MarkKind::Icon, -0.5, 4.5, 34.5, 39.5);
        out.png("gamescene/countdownicon.png", c);
    }
    {
        Canvas c(40, 40);
        coin(c.cr(), 20, 20, 18);
        out.png("gamescene/goldicon.png", c);
    }
    // Round badges: the key hints beside them leave about 85 units of room.
    auto badge = [&](const std::string& rel, const std::string& key, const std::string& text,
                     Rgba accent) {
        Canvas c(84, 84);
        cairo_t* cr = c.cr();
        auto disc = [](cairo_t* k) { ellipse(k, 42, 42, 38, 38); };
        fillRadial(cr, disc, 34, 30, 46, lighter(accent, 0.3), darker(accent, 0.45));
        stroke(cr, disc, hex(0xffffff, 0.9), 3);
        stroke(cr, disc, darker(accent, 0.6), 1.5);
        Canvas k = keyIcon(38, key == "down" ? 1 : -1, key == "down" ? "" : key);
        c.paste(k, 23, 8);
        TextStyle t = fitted(captionStyle(17, hex(0xffffff), darker(accent, 0.7)), text, 70);
        drawText(cr, t, text, 42, 60);
        out.png(rel, c);
    };
    badge("gamescene/autoattack.png", "1", "自动攻击", hex(0xff8a2a));
    badge("gamescene/repairicon.png", "down", "修理", hex(0x4ab04a));
    {
        // Durability plate, 200 x 60 at (W/2, 45 + H/4). The number stands 30 left of and
        // 15 below the centre, at (70, 45) here: it gets a slot of its own on the plate's
        // left, the caption and the shield sit on the right, and the body keeps to the
        // lower part of the picture, clear of the repair message rising under it.
        Canvas c(200, 60);
        cairo_t* cr = c.cr();
        auto body = [](cairo_t* k) { roundRect(k, 12, 28, 176, 31, 14); };
        fill(cr, body, hex(0x101828, 0.8));
        stroke(cr, body, hex(0xd9b45a), 2);
        addMark(cr, MarkKind::Plate, 13, 29, 187, 58);
        fill(
            cr, [](cairo_t* k) { roundRect(k, 30, 32, 80, 24, 10); }, hex(0x000000, 0.45));
        addMark(cr, MarkKind::Plate, 30, 32, 110, 56);
        auto shield = [](cairo_t* k) {
            polygon(k, {{160, 33}, {176, 36}, {175, 47}, {168, 54}, {161, 47}, {160, 36}});
        };
        fill(cr, shield, hex(0x8ad0ff));
        drawText(cr, captionStyle(16, hex(0xd8ecff)), "耐久", 136, 44);
        out.png("gamescene/damageicon.png", c);
    }
    {
        Canvas c(380, 56);  // the boss bar's slot sits 15 units above the plate's centre
        cairo_t* cr = c.cr();
        PanelStyle p;
        p.top = hex(0x3a1a22, 0.95);
        p.bottom = hex(0x1a0a10, 0.95);
        p.border = hex(0xd9b45a);
        p.borderWidth = 3;
        p.radius = 12;
        panel(cr, 0, 0, 380, 56, p);
        fill(
            cr, [](cairo_t* k) { roundRect(k, 16, 5, 348, 18, 6); }, hex(0x000000, 0.8));
        drawText(cr, captionStyle(17, hex(0xff9a9a)), "首领血量", 190, 40);
        out.png("gamescene/bossbarbg.png", c);
        Canvas b(344, 14);
        fillVertical(
            b.cr(), [](cairo_t* k) { roundRect(k, 0, 0, 344, 14, 5); }, 0, 14, hex(0xff8a7a),
            hex(0xb01010));
        out.png("gamescene/bossbar.png", b);
    }
    {
        Canvas c(312, 32);
        cairo_t* cr = c.cr();
        fill(
            cr, [](cairo_t* k) { roundRect(k, 1, 1, 310, 30, 12); }, hex(0x0a0e18, 0.85));
        stroke(
            cr, [](cairo_t* k) { roundRect(k, 1, 1, 310, 30, 12); }, hex(0xd9b45a), 2.5);
        out.png("gamescene/barbg.png", c);
        for (auto [name, top, bottom] :
             {std::tuple{"greenbar", 0x9af08a, 0x2a9a2a}, {"redbar", 0xff9a8a, 0xc01a1a}}) {
            Canvas b(300, 22);
            fillVertical(
                b.cr(), [](cairo_t* k) { roundRect(k, 0, 0, 300, 22, 9); }, 0, 22, hex(top),
                hex(bottom));
            fill(
                b.cr(), [](cairo_t* k) { roundRect(k, 4, 2, 292, 6, 3); }, hex(0xffffff, 0.35));
            out.png(std::string("gamescene/") + name + ".png", b);
        }
    }
}

void keyHints(Output& out) {
    Canvas up = keyIcon(56, 0, "");
    out.png("gamescene/upicon.png", up);
    Canvas left = keyIcon(56, 2, "");
    out.png("gamescene/lefticon.png", left);
    Canvas right = keyIcon(56, 3, "");
    out.png("gamescene/righticon.png", right);
    Canvas ok = keyIcon(56, -1, "OK");
    out.png("gamescene/okicon.png", ok);
    auto tag = [&](const std::string& rel, const std::string& text, Rgba accent) {
        Canvas c(88, 36);
        cairo_t* cr = c.cr();
        fill(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 84, 32, 13); }, hex(0x101828, 0.85));
        stroke(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 84, 32, 13); }, accent, 2.5);
        addMark(cr, MarkKind::Plate, 3, 3, 85, 33);
        drawText(cr, fitted(captionStyle(20, lighter(accent, 0.5)), text, 78), text, 44, 18);
        out.png(rel, c);
    };
    tag("gamescene/up.png", "主武器", hex(0xff9a3a));
    tag("gamescene/left.png", "英雄", hex(0x6ab8ff));
    tag("gamescene/right.png", "皮肤", hex(0xff7ac0));
}

void messages(Output& out) {
    // Drawn at (W/2, 9H/10), over the boss bar's caption: the banner keeps to the lower part
    // of its picture, under the caption.
    Canvas autoTip(320, 96);
    Canvas autoBanner = tipBanner("自动攻击中...", hex(0xff9a3a), 320, 50);
    autoTip.paste(autoBanner, 0, 46);
    out.png("gamescene/autoattacktip_1.png", autoTip);
    Canvas hero = tipBanner("新英雄可以加入!", hex(0x6ad0ff), 400, 66, "2500金币即可招募");
    out.png("gamescene/herojointip.png", hero);
    Canvas repair = tipBanner("耐久不足!", hex(0xff5a4a), 420, 70, "按下键花费金币修理大炮");
    out.png("gamescene/repairtip.png", repair);
    {
        Canvas c(300, 76);  // a skin piece dropped: the piece and the caption
        cairo_t* cr = c.cr();
        Canvas banner = tipBanner("获得皮肤碎片!", hex(0xff7ac0), 300, 76);
        c.paste(banner, 0, 0);
        fill(
            cr, [](cairo_t* k) { star(k, 34, 38, 22, 10, 6); }, hex(0xffb0e0));
        stroke(
            cr, [](cairo_t* k) { star(k, 34, 38, 22, 10, 6); }, hex(0x6a2050), 2);
        out.png("gamescene/skinframe.png", c);
    }
    {
        Canvas c(120, 52);  // the critical-hit badge
        cairo_t* cr = c.cr();
        fill(
            cr, [](cairo_t* k) { star(k, 60, 26, 58, 38, 12); }, hex(0xffd040, 0.9));
        stroke(
            cr, [](cairo_t* k) { star(k, 60, 26, 58, 38, 12); }, hex(0x8a3a00), 2);
        TextStyle t = captionStyle(26, hex(0xff3a2a), hex(0xffffff));
        drawText(cr, t, "暴击!", 60, 26);
        out.png("gamescene/doubleicon.png", c);
    }
}

}  // namespace

// The loop's upper bound must match the number of rows in kThemes. Each step writes its own files,
// so the calls do not depend on one another.
void makeBattle(Output& out) {
    for (int n = 1; n <= 5; ++n)
        background(out, n);
    frame(out);
    icons(out);
    keyHints(out);
    messages(out);
}

}  // namespace assetgen
