// SPDX-License-Identifier: MIT
// The hero panel's pictures (folder "herolayer"). The panel is full-screen; its frame is
// drawn at (W/2, H/2) and holds the hero at the top and three weapon rows at y 350, 260
// and 170, with columns at x 435 (weapon), 510 (grade), 560 (name), 630 (description),
// 715 (price) and 815 (upgrade icon).

#include <string>

#include "Draw.h"
#include "Names.h"
#include "art/Art.h"
#include "art/Characters.h"
#include "art/Ui.h"
#include "art/WeaponIcons.h"

namespace assetgen {

namespace {

const std::string kDir = "herolayer/";

const char* const kWeaponName[6][3] = {
    {"烈焰长剑", "破军战斧", "龙牙长枪"}, {"追风长弓", "连珠劲弩", "影刃匕首"},
    {"星辰法杖", "秘法宝珠", "禁咒魔典"}, {"猎鹰步枪", "双管手枪", "震撼手雷"},
    {"爆裂炸弹", "烟花火箭", "连环地雷"}, {"重型手炮", "雷神战锤", "穿甲炮弹"}};

// What each weapon's level raises in battle, by weapon index.
const char* const kWeaponText[3] = {"提升子弹伤害", "提升暴击几率", "提升额外伤害"};

void frame(Output& out) {
    // 700 x 620 around the centre: x 290..990, y 50..670 on screen.
    Canvas c(700, 620);
    cairo_t* cr = c.cr();
    panel(cr, 0, 0, 700, 620, bluePanel());
    panelTitle(cr, "英雄", 350, hex(0x8a2a2a));
    // The hero's stage behind the head frame (screen y 475 -> here 195).
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 350, 195, 130, 90); }, 350, 195, 130, hex(0x8ad0ff, 0.35),
        hex(0x8ad0ff, 0.0));
    // Three row slots (screen y 350, 260, 170 -> here 320, 410, 500).
    for (double y : {320.0, 410.0, 500.0}) {
        fill(
            cr, [&](cairo_t* k) { roundRect(k, 90, y - 40, 520, 80, 16); }, hex(0x0a1428, 0.55));
        stroke(
            cr, [&](cairo_t* k) { roundRect(k, 90, y - 40, 520, 80, 16); }, hex(0x6a8ac0, 0.7), 2);
        coin(cr, 382, y, 12);  // before the price at screen x 715
    }
    drawText(cr, captionStyle(16, hex(0xc8d8f0)), "上下键选择武器  OK键升级  左右键切换英雄", 350,
             590);
    out.png(kDir + "frame.png", c);
}

void heroPictures(Output& out) {
    for (int h = 0; h < 6; ++h) {
        std::string name = kHeroDisplayName[h];
        name.pop_back();
        Canvas plate(220, 48);
        {
            cairo_t* cr = plate.cr();
            fill(
                cr, [](cairo_t* k) { roundRect(k, 2, 2, 216, 44, 18); }, hex(0x1a1030, 0.85));
            stroke(
                cr, [](cairo_t* k) { roundRect(k, 2, 2, 216, 44, 18); }, hex(0xd9b45a), 2.5);
            TextStyle t = captionStyle(30, hex(0xfff0c0));
            t.fillBottom = hex(0xf0b040);
            drawText(cr, t, name, 110, 24);
        }
        out.png(kDir + kHeroPicture[h] + "name.png", plate);
        Canvas head(120, 120);
        {
            cairo_t* cr = head.cr();
            fillVertical(
                cr, [](cairo_t* k) { roundRect(k, 4, 4, 112, 112, 18); }, 4, 116, hex(0x4a6aa0),
                hex(0x1a2440));
            cairo_save(cr);
            cairo_new_path(cr);
            roundRect(cr, 4, 4, 112, 112, 18);
            cairo_clip(cr);
            paintHero(cr, h, 1, 58, 110, 1.55);  // a bust: the figure cut at the waist
            cairo_restore(cr);
        }
        out.png(kDir + "headicon_" + std::to_string(h + 1) + ".png", head);
        for (int w = 0; w < 3; ++w) {
            std::string stem = kDir + kHeroPicture[h];
            std::string num = std::to_string(w + 1);
            Canvas pic(64, 64);
            {
                cairo_t* cr = pic.cr();
                fillRadial(
                    cr, [](cairo_t* k) { roundRect(k, 2, 2, 60, 60, 12); }, 32, 32, 44,
                    hex(0x5a6a90), hex(0x1a2038));
                stroke(
                    cr, [](cairo_t* k) { roundRect(k, 2, 2, 60, 60, 12); }, hex(0xd9b45a), 2);
                paintWeaponIcon(cr, h, w, 32, 32, 62);
            }
            out.png(stem + "zhuangbei" + num + ".png", pic);
            Canvas title = captionBox(kWeaponName[h][w], captionStyle(22, hex(0xffe28a)), 130, 30);
            out.png(stem + "zhuangbeiming" + num + ".png", title);
            // The level's percentage stands above this line's left end: the text keeps to
            // the lower part of its picture.
            Canvas text(130, 32);
            TextStyle ts = fitted(captionStyle(15, hex(0xd8e4f8)), kWeaponText[w], 120);
            drawText(text.cr(), ts, kWeaponText[w], 65, 21);
            out.png(stem + "zhuangbeizi" + num + ".png", text);
        }
    }
}

void grades(Output& out) {
    struct G {
        const char* letter;
        uint32_t colour;
    };
    for (const G& g : {G{"s", 0xffb020}, G{"a", 0xc050ff}, G{"b", 0x3a9aff}, G{"c", 0x4ac05a}}) {
        Canvas c(38, 38);
        cairo_t* cr = c.cr();
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 19, 19, 17, 17); }, 15, 14, 20,
            lighter(hex(g.colour), 0.5), darker(hex(g.colour), 0.3));
        stroke(
            cr, [](cairo_t* k) { ellipse(k, 19, 19, 17, 17); }, hex(0xffffff), 2);
        TextStyle t = captionStyle(24, hex(0xffffff), darker(hex(g.colour), 0.6));
        t.face = Face::SansBold;
        std::string upper(1, static_cast<char>(g.letter[0] - 'a' + 'A'));
        drawText(cr, t, upper, 19, 20);
        out.png(kDir + g.letter + ".png", c);
    }
}

void controls(Output& out) {
    Canvas left = arrowIcon(56, 2, hex(0xffd040));
    out.png(kDir + "leftarrow.png", left);
    Canvas right = arrowIcon(56, 3, hex(0xffd040));
    out.png(kDir + "rightarrow.png", right);
    for (int lit = 0; lit <= 1; ++lit) {
        Canvas c(70, 56);
        cairo_t* cr = c.cr();
        PanelStyle p;
        p.top = hex(lit ? 0x8af08a : 0x5ac05a);
        p.bottom = hex(lit ? 0x2aa03a : 0x1a7a2a);
        p.border = hex(lit ? 0xfff6b0 : 0x0a3a10);
        p.borderWidth = lit ? 3 : 2.5;
        p.radius = 14;
        p.glowRadius = 5;
        p.glowColour = hex(0xffe680, lit ? 0.9 : 0.0);
        panel(cr, 0, 0, 70, 56, p);
        // The arrow and the caption side by side, both inside the border.
        fill(
            cr, [](cairo_t* k) { arrowShape(k, 20, 28, 20, 0); }, hex(0xffffff));
        drawText(cr, captionStyle(14), "升级", 45, 28);
        out.png(kDir + (lit ? "uplevelicon_1.png" : "uplevelicon.png"), c);
    }
    Canvas small1 = selectionFrame(92, 76, hex(0xffd860), 0);
    out.png(kDir + "smallcase_1.png", small1);
    Canvas small2 = selectionFrame(92, 76, hex(0xffd860), 1);
    out.png(kDir + "smallcase_2.png", small2);
    Canvas big1 = selectionFrame(146, 146, hex(0x8ad0ff), 0, 22);
    out.png(kDir + "bigcase_1.png", big1);
    Canvas big2 = selectionFrame(146, 146, hex(0x8ad0ff), 1, 22);
    out.png(kDir + "bigcase_2.png", big2);
    Canvas lock = padlock(70, 80);
    out.png(kDir + "lock.png", lock);
    Canvas max = tipBanner("武器已满级!", hex(0xffb040), 360, 66, "该武器已升到30级");
    out.png(kDir + "maxlevel.png", max);
}

}  // namespace

void makeHeroPanel(Output& out) {
    frame(out);
    heroPictures(out);
    grades(out);
    controls(out);
}

}  // namespace assetgen
