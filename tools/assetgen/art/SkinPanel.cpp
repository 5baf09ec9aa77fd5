// SPDX-License-Identifier: MIT
// The skin panel's pictures (folder "skinlayer"): two recipe columns at x 193 and 1087
// (the right one is the same frame flipped, so the frame carries no words), the middle
// column with the hero's name, the model preview and the mix button, and the pictures of
// the 26 kinds of skin pieces.

#include <cmath>
#include <set>
#include <string>

#include "Draw.h"
#include "Names.h"
#include "art/Art.h"
#include "art/Ui.h"

namespace assetgen {

namespace {

const std::string kDir = "skinlayer/";

const char* const kPieceName[26] = {
    "焦尔沃", "佩尔娜", "伊斯卡", "涅斯科", "卢马克", "莫维尔", "西沃克", "鲁斯塔", "艾尔瓦",
    "奥瓦内", "特拉沃", "朵丝塔", "布里莫", "昆莉",   "赫斯克", "维克索", "戈兰",   "托尔玛",
    "基沃",   "芬布拉", "梵托",   "普拉斯", "卡尔维", "乌尔维", "敦索",   "科林"};

// Left and right piece kinds of each hero's four skins.
constexpr int kRecipe[6][4][2] = {
    {{12, 14}, {22, 18}, {24, 2}, {11, 0}}, {{18, 19}, {18, 25}, {18, 4}, {1, 10}},
    {{11, 5}, {11, 3}, {11, 9}, {8, 9}},    {{19, 21}, {16, 13}, {18, 7}, {11, 6}},
    {{1, 14}, {1, 22}, {1, 16}, {1, 24}},   {{10, 17}, {10, 23}, {10, 20}, {10, 15}}};

void sideFrame(Output& out) {
    // 320 x 580 at (W/6 - 20, H/2): screen y 70..650. Symmetric, as it is also shown flipped.
    Canvas c(320, 580);
    cairo_t* cr = c.cr();
    panel(cr, 0, 0, 320, 580, bluePanel());
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 160, 205, 110, 110); }, 160, 205, 110, hex(0xffb0e0, 0.35),
        hex(0xffb0e0, 0.0));
    stroke(
        cr, [](cairo_t* k) { ellipse(k, 160, 205, 95, 95); }, hex(0xd9b45a, 0.8), 3);
    fill(
        cr, [](cairo_t* k) { roundRect(k, 30, 360, 260, 160, 16); }, hex(0x0a1428, 0.5));
    out.png(kDir + "frame.png", c);
}

void middleFrame(Output& out) {
    // 540 x 600 at (W/2, H/2): screen x 370..910, y 60..660; image y = 660 - screen y.
    Canvas c(540, 600);
    cairo_t* cr = c.cr();
    panel(cr, 0, 0, 540, 600, bluePanel());
    panelTitle(cr, "皮肤融合", 270, hex(0x8a2a4a));
    // The preview's stage: the model stands at screen y 320, its feet near 262.
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 270, 330, 170, 150); }, 270, 330, 170, hex(0xffb0e0, 0.3),
        hex(0xffb0e0, 0.0));
    fillVertical(
        cr, [](cairo_t* k) { ellipse(k, 270, 400, 120, 24); }, 376, 424, hex(0x8a7ab0),
        hex(0x3a2a5a));
    stroke(
        cr, [](cairo_t* k) { ellipse(k, 270, 400, 120, 24); }, hex(0xd9b45a), 2.5);
    // The key hint stands inside the border, under the control pad.
    drawText(cr, captionStyle(15, hex(0xc8d8f0)), "上下键换英雄  左右键换皮肤", 270, 582);
    // The control pad around the mix button at screen (635, 155).
    fill(
        cr, [](cairo_t* k) { roundRect(k, 120, 448, 300, 122, 24); }, hex(0x0a1428, 0.5));
    out.png(kDir + "middleframe.png", c);
}

void controls(Output& out) {
    for (int lit = 0; lit <= 1; ++lit) {
        Canvas mix = button("融合", 150, 60, hex(0xc04a9a), lit);
        out.png(kDir + "mixicon_" + std::to_string(lit + 1) + ".png", mix);
        Canvas frame = selectionFrame(176, 86, hex(0xffd860), lit, 20);
        out.png(kDir + "case_" + std::to_string(lit + 1) + ".png", frame);
    }
    const char* arrows[4] = {"uparrowicon.png", "downarrowicon.png", "leftarrowicon.png",
                             "rightarrowicon.png"};
    for (int d = 0; d < 4; ++d) {
        Canvas a = arrowIcon(42, d, hex(0xffd040));
        out.png(kDir + arrows[d], a);
    }
    Canvas lock = padlock(60, 70);
    out.png(kDir + "lock.png", lock);
    for (int have = 0; have <= 1; ++have) {
        Canvas c(124, 42);
        cairo_t* cr = c.cr();
        Rgba col = have ? hex(0x3aa04a) : hex(0x6a6a76);
        fill(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 120, 38, 16); }, col);
        stroke(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 120, 38, 16); }, hex(0xffffff, 0.9), 2.5);
        drawText(cr, captionStyle(20, hex(0xffffff), darker(col, 0.6)), have ? "已拥有" : "未拥有",
                 62, 21);
        out.png(kDir + (have ? "ishave.png" : "nothave.png"), c);
    }
    Canvas lack = tipBanner("碎片不足!", hex(0xff7ac0), 400, 70, "也可以花1000金币直接购买");
    out.png(kDir + "mixfailed_1.png", lack);
    Canvas held = tipBanner("已拥有该皮肤!", hex(0xffb040), 400, 70, "请选择其他皮肤");
    out.png(kDir + "mixfailed_2.png", held);
}

void heroNames(Output& out) {
    for (int h = 0; h < 6; ++h) {
        std::string name = kHeroDisplayName[h];
        name.pop_back();
        Canvas c(240, 50);
        cairo_t* cr = c.cr();
        fill(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 236, 46, 18); }, hex(0x3a1030, 0.9));
        stroke(
            cr, [](cairo_t* k) { roundRect(k, 2, 2, 236, 46, 18); }, hex(0xff9ad8), 2.5);
        TextStyle t = captionStyle(30, hex(0xfff0f8));
        t.fillBottom = hex(0xff9ad8);
        drawText(cr, t, name, 120, 25);
        out.png(kDir + kHeroPicture[h] + "heroname.png", c);
    }
}

void pieces(Output& out) {
    for (int k = 0; k < 26; ++k) {
        Rgba c = hsv(k * 360.0 / 26, 0.55, 0.95);
        std::string word = kPieceWord[k];
        {
            Canvas pic(150, 150);
            cairo_t* cr = pic.cr();
            fillRadial(
                cr, [](cairo_t* x) { ellipse(x, 75, 75, 72, 72); }, 75, 75, 72, withAlpha(c, 0.5),
                withAlpha(c, 0.0));
            // A crystal shard, its facets lit from the upper left.
            std::vector<std::pair<double, double>> outline = {{75, 12},  {118, 50}, {106, 122},
                                                              {60, 138}, {30, 92},  {40, 40}};
            auto shard = [&](cairo_t* x) { polygon(x, outline); };
            fillVertical(cr, shard, 12, 138, lighter(c, 0.5), darker(c, 0.35));
            fill(
                cr,
                [](cairo_t* x) {
                    polygon(x, {{75, 12}, {40, 40}, {30, 92}, {70, 70}});
                },
                hex(0xffffff, 0.3));
            fill(
                cr,
                [](cairo_t* x) {
                    polygon(x, {{118, 50}, {106, 122}, {70, 70}});
                },
                hex(0x000000, 0.15));
            stroke(cr, shard, darker(c, 0.6), 3);
            std::string first = std::string(kPieceName[k]).substr(0, 3);  // one ideograph
            drawText(cr, captionStyle(40, hex(0xffffff), darker(c, 0.65)), first, 74, 80);
            sparkle(cr, 110, 30, 12, hex(0xffffff));
            out.png(kDir + word + "skin.png", pic);
        }
        {
            std::string text = std::string(kPieceName[k]) + "碎片";
            Canvas name = captionBox(text, captionStyle(26, lighter(c, 0.4)), 220, 40);
            out.png(kDir + word + "name.png", name);
        }
        {
            // Which heroes' skins need this kind, from the recipes.
            std::set<int> heroes;
            for (int h = 0; h < 6; ++h)
                for (int s = 0; s < 4; ++s)
                    if (kRecipe[h][s][0] == k || kRecipe[h][s][1] == k)
                        heroes.insert(h);
            std::string uses = "可融合:";
            for (int h : heroes) {
                std::string n = kHeroDisplayName[h];
                n.pop_back();
                uses += " " + n;
            }
            if (heroes.empty())
                uses = "收集起来以备后用";
            Canvas tip(260, 60);
            cairo_t* cr = tip.cr();
            TextStyle a = fitted(captionStyle(17, hex(0xe8eef8)), "战斗中开炮有几率掉落", 250);
            drawText(cr, a, "战斗中开炮有几率掉落", 130, 17);
            TextStyle b = fitted(captionStyle(17, hex(0xffe28a)), uses, 250);
            drawText(cr, b, uses, 130, 42);
            out.png(kDir + word + "tip.png", tip);
        }
    }
}

}  // namespace

void makeSkinPanel(Output& out) {
    sideFrame(out);
    middleFrame(out);
    controls(out);
    heroNames(out);
    pieces(out);
}

}  // namespace assetgen
