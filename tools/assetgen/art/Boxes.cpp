// SPDX-License-Identifier: MIT
// Boxes, their buttons and frames, shared by the battle, the hub and the panels. Names
// without a folder go in "startscene", the first search folder, where every screen finds
// them.

#include <string>

#include "Draw.h"
#include "Names.h"
#include "art/Art.h"
#include "art/Characters.h"
#include "art/Ui.h"

namespace assetgen {

namespace {

const std::string kDir = "startscene/";

// Exit and mission-failed boxes. The picture's centre goes at (W/2 - 155, H/2), so the
// 720-wide box is drawn 310 right of the picture's left edge: it lands in the middle of the
// screen, with see-through room on its left. Its buttons at (W/2 - 45, H/2 - 130) and
// (W/2 + 115, H/2 - 130) fall at (315, 360) and (475, 360) of the box. 460 high, so the
// bottom edge covers the main-weapon hint at (W/2, H/4 - 30).
constexpr int kBoxW = 720, kBoxH = 460, kBoxLeft = 310;

Canvas boxBase(const std::string& title, Rgba accent) {
    Canvas c(kBoxLeft + kBoxW, kBoxH);
    cairo_t* cr = c.cr();
    // Everything after this, here and in the callers, is drawn in the box's own coordinates.
    cairo_translate(cr, kBoxLeft, 0);
    PanelStyle p = bluePanel();
    p.border = accent;
    panel(cr, 0, 0, kBoxW, kBoxH, p);
    fill(
        cr, [](cairo_t* k) { roundRect(k, 200, 10, 320, 56, 24); }, darker(accent, 0.35));
    stroke(
        cr, [](cairo_t* k) { roundRect(k, 200, 10, 320, 56, 24); }, lighter(accent, 0.3), 3);
    drawText(cr, captionStyle(34, hex(0xffffff), darker(accent, 0.7)), title, 360, 38);
    // The slot the two buttons sit in.
    fill(
        cr, [](cairo_t* k) { roundRect(k, 225, 320, 340, 80, 22); }, hex(0x000000, 0.25));
    return c;
}

void heroStage(cairo_t* cr, int hero) {
    fillRadial(
        cr, [](cairo_t* k) { ellipse(k, 165, 230, 150, 150); }, 165, 220, 150,
        withAlpha(modelAccent(hero, 5), 0.55), hex(0x000000, 0.0));
    paintHero(cr, hero, 1, 160, 225, 1.9);
}

void exitBoxes(Output& out) {
    for (int h = 0; h < 6; ++h) {
        std::string name = kHeroDisplayName[h];
        name.pop_back();  // the display names end in "."
        {
            // Battle: asks to confirm leaving, showing a hero that could be unlocked.
            Canvas c = boxBase("退出战斗", hex(0xd9b45a));
            cairo_t* cr = c.cr();
            heroStage(cr, h);
            drawText(cr, captionStyle(30), "确定要退出战斗吗?", 530, 120);
            // Picture 0 is also shown once every hero is owned, so the line fits both cases.
            std::string line = name + "期待与你再次并肩作战!";
            TextStyle t = fitted(captionStyle(22, hex(0xffe28a)), line, 380);
            drawText(cr, t, line, 530, 175);
            drawText(cr, captionStyle(18, hex(0xc8d8f0)), "战斗进度会自动保存", 530, 220);
            out.png(kDir + "exitbox_" + std::to_string(h) + "_1.png", c);
        }
        {
            // Hub: offers to buy the hero or to leave for the title.
            Canvas c = boxBase("英雄招募", hex(0x6ab8ff));
            cairo_t* cr = c.cr();
            heroStage(cr, h);
            TextStyle t = fitted(captionStyle(30, hex(0xffe28a)), name + "正在等你!", 380);
            drawText(cr, t, name + "正在等你!", 530, 120);
            drawText(cr, captionStyle(22), "去英雄面板解锁新英雄,", 530, 175);
            drawText(cr, captionStyle(22), "还是返回标题?", 530, 215);
            out.png(kDir + "exitbox_" + std::to_string(h) + ".png", c);
        }
    }
    Canvas failed = boxBase("任务失败", hex(0xff6a5a));
    {
        cairo_t* cr = failed.cr();
        fillRadial(
            cr, [](cairo_t* k) { ellipse(k, 165, 220, 140, 140); }, 165, 220, 140,
            hex(0xff6a5a, 0.4), hex(0x000000, 0.0));
        // A broken clock: time ran out.
        fill(
            cr, [](cairo_t* k) { ellipse(k, 165, 215, 90, 90); }, hex(0xf0f4ff));
        stroke(
            cr, [](cairo_t* k) { ellipse(k, 165, 215, 90, 90); }, hex(0x2a1a3a), 8);
        stroke(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 165, 215);
                cairo_line_to(k, 165, 150);
                cairo_move_to(k, 165, 215);
                cairo_line_to(k, 210, 240);
            },
            hex(0xd03030), 7);
        stroke(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 110, 160);
                cairo_line_to(k, 140, 200);
                cairo_line_to(k, 125, 230);
            },
            hex(0x2a1a3a), 3);
        drawText(cr, captionStyle(34, hex(0xff9a8a)), "时间到!", 530, 120);
        drawText(cr, captionStyle(22), "本关任务没有完成,", 530, 175);
        drawText(cr, captionStyle(22), "再来一次还是退出?", 530, 215);
    }
    out.png(kDir + "passfailedbox.png", failed);
}

void buttons(Output& out) {
    struct B {
        const char* file;
        const char* text;
        uint32_t colour;
    };
    const B list[] = {{"againbtn", "再来一次", 0x3a9a4a},
                      {"continuebtn", "继续战斗", 0x3a9a4a},
                      {"exitbtn", "退出", 0xc0463a},
                      {"gotobuybtn", "去购买", 0x3a7ad0}};
    for (const auto& b : list) {
        Canvas plain = button(b.text, 140, 56, hex(b.colour), 0);
        out.png(kDir + b.file + ".png", plain);
        Canvas lit = button(b.text, 140, 56, hex(b.colour), 1);
        out.png(kDir + b.file + "_1.png", lit);
    }
    // The hub's exit button has its own pair, "_2" plain and "_3" lit.
    Canvas plain = button("返回标题", 140, 56, hex(0xa0463a), 0);
    out.png(kDir + "exitbtn_2.png", plain);
    Canvas lit = button("返回标题", 140, 56, hex(0xa0463a), 1);
    out.png(kDir + "exitbtn_3.png", lit);
    Canvas frame = selectionFrame(166, 82, hex(0xffd860), 0);
    out.png(kDir + "exitcase.png", frame);
    Canvas frameLit = selectionFrame(166, 82, hex(0xffd860), 1);
    out.png(kDir + "exitcase_1.png", frameLit);
}

// Buy boxes: 600 x 440 at (W/2, H/2). The name label stands at (W/2 + 70, H/2 + 75), the
// price at (W/2, H/2 + 10) and the buttons at (W/2 -+ 98, H/2 - 125): here (370, 145),
// (300, 210), (202, 345) and (398, 345).
void buyBoxes(Output& out) {
    auto base = [](const std::string& title, bool captions) {
        Canvas c(600, 440);
        cairo_t* cr = c.cr();
        PanelStyle p = woodPanel();
        panel(cr, 0, 0, 600, 440, p);
        // A light parchment under the red name and price labels keeps them readable.
        auto sheet = [](cairo_t* k) { roundRect(k, 40, 100, 520, 150, 18); };
        fillVertical(cr, sheet, 100, 250, hex(0xfff6dc), hex(0xf0dcb0));
        stroke(cr, sheet, hex(0x8a5a2a), 3);
        if (!captions)
            return c;
        fill(
            cr, [](cairo_t* k) { roundRect(k, 170, 14, 260, 56, 24); }, hex(0x5c2a10));
        stroke(
            cr, [](cairo_t* k) { roundRect(k, 170, 14, 260, 56, 24); }, hex(0xf0cf7a), 3);
        drawText(cr, captionStyle(32, hex(0xfff0c0), hex(0x3a1a00)), title, 300, 42);
        TextStyle label = captionStyle(28, hex(0x5c3a1c), hex(0xfff6dc));
        drawText(cr, label, "物品:", 110, 145);
        drawText(cr, label, "价格:", 110, 210);
        coin(cr, 410, 210, 20);
        Canvas buy = button("购买", 160, 60, hex(0x3a9a4a), 0);
        c.paste(buy, 202 - 80, 345 - 30);
        Canvas cancel = button("取消", 160, 60, hex(0xc0463a), 0);
        c.paste(cancel, 398 - 80, 345 - 30);
        return c;
    };
    Canvas plain = base("", false);
    out.png(kDir + "buybox.png", plain);
    Canvas plain1 = base("", false);
    out.png(kDir + "buybox_1.png", plain1);
    Canvas buy = base("购买", true);
    out.png(kDir + "buybox_4.png", buy);
    Canvas skin = base("购买皮肤", true);
    out.png(kDir + "buybox_5.png", skin);
    Canvas frame = selectionFrame(184, 84, hex(0xfff0a0), 1);
    out.png(kDir + "buycase.png", frame);
}

// The title's quit box: 620 x 340 at (W/2, H/2); its cursor stands at (W/2 -+ 125,
// H/2 - 67), that is (185, 237) and (435, 237) here.
void titleExitBox(Output& out) {
    Canvas c(620, 340);
    cairo_t* cr = c.cr();
    panel(cr, 0, 0, 620, 340, bluePanel());
    drawText(cr, captionStyle(36, hex(0xffe28a)), "退出游戏", 310, 60);
    drawText(cr, captionStyle(26), "确定要退出游戏吗?", 310, 130);
    Canvas quit = button("退出", 170, 62, hex(0xc0463a), 0);
    c.paste(quit, 185 - 85, 237 - 31);
    Canvas stay = button("取消", 170, 62, hex(0x3a9a4a), 0);
    c.paste(stay, 435 - 85, 237 - 31);
    out.png(kDir + "exitbox.png", c);
    Canvas cursor = selectionFrame(196, 88, hex(0xfff0a0), 1);
    out.png(kDir + "exitcursor.png", cursor);
}

}  // namespace

void makeBoxes(Output& out) {
    Canvas dim(1280, 720);
    cairo_set_source_rgba(dim.cr(), 0.02, 0.02, 0.06, 0.62);
    cairo_paint(dim.cr());
    addMark(dim.cr(), MarkKind::Dim, 0, 0, 1280, 720);
    out.png(kDir + "translucent.png", dim);
    exitBoxes(out);
    buttons(out);
    buyBoxes(out);
    titleExitBox(out);
    Canvas unlock = tipBanner("英雄尚未解锁!", hex(0xffb040), 380, 66, "2500金币即可解锁");
    out.png(kDir + "unlock.png", unlock);
}

}  // namespace assetgen
