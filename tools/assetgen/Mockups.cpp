// SPDX-License-Identifier: MIT
#include "Mockups.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Fonts.h"
#include "ImageWriters.h"
#include "Preview.h"

namespace assetgen {

namespace {

constexpr double W = 1280, H = 720;

class Screen {
  public:
    explicit Screen(const Output& out) : mOut(out), mCanvas(1280, 720) {
        cairo_set_source_rgb(mCanvas.cr(), 0, 0, 0);
        cairo_paint(mCanvas.cr());
    }
    ~Screen() {
        for (auto& [k, s] : mCache)
            cairo_surface_destroy(s);
    }
    // Centre of the picture at design (x, y), y up.
    void image(const std::string& name, double x, double y, double scale = 1, double flipX = 1) {
        std::string rel = mOut.resolve(name);
        if (rel.empty()) {
            std::fprintf(stderr, "mockup: no %s\n", name.c_str());
            return;
        }
        cairo_surface_t* s = surface(rel);
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_t* cr = mCanvas.cr();
        cairo_save(cr);
        cairo_translate(cr, x, H - y);
        cairo_scale(cr, scale * flipX, scale);
        cairo_set_source_surface(cr, s, -w / 2, -h / 2);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Bitmap-font text, cut from the font's page.
    void label(const std::string& font, const std::string& text, double x, double y) {
        std::string rel = mOut.resolve(font);
        if (rel.empty())
            return;
        std::ifstream f(mOut.root() + "/" + rel);
        std::string line, page;
        std::map<int, std::array<int, 5>> chars;
        int lineHeight = 0;
        while (std::getline(f, line)) {
            auto val = [&](const std::string& key) {
                auto p = line.find(" " + key + "=");
                return p == std::string::npos ? 0 : std::atoi(line.c_str() + p + key.size() + 2);
            };
            if (line.rfind("page ", 0) == 0) {
                auto a = line.find("file=\"") + 6;
                page = line.substr(a, line.find('"', a) - a);
            } else if (line.rfind("common ", 0) == 0) {
                lineHeight = val("lineHeight");
            } else if (line.rfind("char ", 0) == 0) {
                chars[val("id")] = {val("x"), val("y"), val("width"), val("height"),
                                    val("xadvance")};
            }
        }
        std::string dir = rel.substr(0, rel.find_last_of('/') + 1);
        cairo_surface_t* s = surface(dir + page);
        double total = 0;
        for (char c : text)
            total += chars[c][4];
        double pen = x - total / 2;
        cairo_t* cr = mCanvas.cr();
        for (char c : text) {
            auto g = chars[c];
            cairo_save(cr);
            cairo_rectangle(cr, pen, H - y - lineHeight / 2.0, g[2], g[3]);
            cairo_clip(cr);
            cairo_set_source_surface(cr, s, pen - g[0], H - y - lineHeight / 2.0 - g[1]);
            cairo_paint(cr);
            cairo_restore(cr);
            pen += g[4];
        }
    }
    void text(const std::string& t, double x, double y, double size, Rgba c) {
        TextStyle s;
        s.face = Face::Hei;
        s.size = size;
        s.fill = c;
        drawText(mCanvas.cr(), s, t, x, H - y);
    }
    void csb(const std::string& rel, double x, double y, int frame, double flipX = 1) {
        auto it = mOut.editorFiles().find(rel);
        if (it == mOut.editorFiles().end()) {
            std::fprintf(stderr, "mockup: no editor file %s\n", rel.c_str());
            return;
        }
        cairo_t* cr = mCanvas.cr();
        cairo_save(cr);
        cairo_translate(cr, x, H - y);
        cairo_scale(cr, flipX, 1);
        renderCsb(it->second, mOut, frame, cr, 0, 0, 1);
        cairo_restore(cr);
    }
    void save(const std::string& path) { writePng(path, mCanvas); }

  private:
    cairo_surface_t* surface(const std::string& rel) {
        auto it = mCache.find(rel);
        if (it != mCache.end())
            return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((mOut.root() + "/" + rel).c_str());
        mCache[rel] = s;
        return s;
    }
    const Output& mOut;
    Canvas mCanvas;
    std::map<std::string, cairo_surface_t*> mCache;
};

void battle(const Output& out, const std::string& dir, bool withBox) {
    Screen s(out);
    s.image("gamescene/gamebg_1.png", W / 2, H / 2);
    s.image("gamescene/gameframe.png", W / 2, H / 2);
    s.label("gameyellownumber.fnt", "3000", 390, 685);
    s.csb("B/sheji2.csb", W / 2, H / 2 - 300, 30);
    s.image("gamescene/countdownicon.png", 55 + W / 8, 50 + 7 * H / 8);
    s.label("countdownnumber.fnt", "40", 90 + W / 8, 40 + 7 * H / 8);
    s.image("gamescene/autoattack.png", W / 4, H / 10);
    s.image("gamescene/repairicon.png", 3 * W / 4, H / 10);
    s.label("bluenumber.fnt", "3", 5 * W / 6 - 145, 685);
    s.image("gamescene/bossbarbg.png", W / 2, 17 * H / 18);
    s.image("gamescene/bossbar.png", W / 2, 15 + 17 * H / 18);
    s.image("gamescene/barbg.png", W / 2, 95 + H / 4);
    s.image("gamescene/greenbar.png", W / 2, 95 + H / 4);
    s.image("gamescene/damageicon.png", W / 2, 45 + H / 4);
    s.label("rennumber1.fnt", "87%", W / 2 - 30, 30 + H / 4);
    s.image("gamescene/upicon.png", W / 2, H / 4 - 90);
    s.image("gamescene/okicon.png", W / 2, H / 4 - 155);
    s.image("gamescene/lefticon.png", W / 2 - 140, H / 4 - 115);
    s.image("gamescene/righticon.png", W / 2 + 140, H / 4 - 115);
    s.image("gamescene/up.png", W / 2, H / 4 - 30);
    s.image("gamescene/left.png", W / 2 - 225, H / 4 - 115);
    s.image("gamescene/right.png", W / 2 + 225, H / 4 - 115);
    const char* heroes[6] = {"ralen/ralen1/ralen1.csb",    "kivo/kivo2/kivo2.csb",
                             "dostra/dostra1/dostra1.csb", "maruk/maruk1/maruk1.csb",
                             "pelna/pelna4/pelna4.csb",    "travo/travo1/travo1.csb"};
    const double hy[3] = {H / 2 - 70, H / 2 + 80, H / 2 + 200};
    for (int i = 0; i < 6; ++i)
        s.csb(heroes[i], i < 3 ? 70 : 1210, hy[i % 3], 0, i < 3 ? 1 : -1);
    for (int k = 1; k <= 10; k += 3)
        s.csb("gamescene/xiaoguai_" + std::to_string(k) + "/xiaoguai_" + std::to_string(k) + ".csb",
              380 + k * 50, 290 + (k % 2) * 30, 0);
    s.csb("gamescene/boss_2/boss_2.csb", 640, H / 2 - 80 + 20, 0);
    s.csb("ralen/texiao/ralenzidan/ralenzidan.csb", 400, 430, 5);
    s.label("hurtnumber.fnt", "128", 530, 390);
    s.label("rednumber.fnt", "612", 640, 480);
    s.image("gamescene/doubleicon.png", 700, 380);
    s.image("gamescene/goldicon.png", 600, 330);
    s.csb("gamescene/xiaojinbi/xiaojinbi.csb", 760, 420, 0);
    if (withBox) {
        s.image("translucent.png", W / 2, H / 2);
        s.image("exitbox_2_1.png", W / 2 - 155, H / 2);
        s.image("continuebtn.png", W / 2 - 45, H / 2 - 130);
        s.image("exitbtn_1.png", W / 2 + 115, H / 2 - 130);
        s.image("exitcase_1.png", W / 2 + 115, H / 2 - 130);
        s.save(dir + "/battle_exitbox.png");
    } else {
        s.image("gamescene/repairtip.png", W / 2, H / 4 + 40);
        s.save(dir + "/battle.png");
    }
}

void hub(const Output& out, const std::string& dir) {
    Screen s(out);
    s.image("startscene/startbg.png", W / 2, H / 2);
    s.csb("startscene/men4/men4.csb", W / 2, H / 2, 20);
    s.csb("startscene/men1/men1.csb", W / 2, H / 2, 39);
    s.image("startscene/gametip_2.png", W / 2, 90);
    s.image("startscene/mainweapontip_1.png", W / 2, 540);
    s.image("startscene/herotip_3.png", 150, 540);
    s.image("startscene/skintip_1.png", 1110, 540);
    s.csb("maruk/maruk.csb", 200 - W / 2 + 300, H / 2, 0);
    s.csb("startscene/dapai/dapai.csb", W / 2, H / 2, 0);
    s.csb("kivo/kivo.csb", W / 2 - 100, H / 2 - 250, 15);
    s.text("3000", 1175, 685, 20, hex(0xff0000));
    s.save(dir + "/hub.png");
}

void heroPanel(const Output& out, const std::string& dir) {
    Screen s(out);
    s.image("startscene/startbg.png", W / 2, H / 2);
    s.image("translucent.png", W / 2, H / 2);
    s.image("herolayer/frame.png", W / 2, H / 2);
    s.image("herolayer/leftarrow.png", W / 2 - 155, 3 * H / 4 + 35);
    s.image("herolayer/rightarrow.png", W / 2 + 155, 3 * H / 4 + 35);
    s.image("herolayer/marukename.png", W / 2, 3 * H / 4 + 35);
    const double rows[3] = {350, 260, 170};
    const char* grade[3] = {"herolayer/s.png", "herolayer/b.png", "herolayer/b.png"};
    for (int r = 0; r < 3; ++r) {
        double y = rows[r];
        std::string n = std::to_string(r + 1);
        s.image("herolayer/marukezhuangbei" + n + ".png", 435, y);
        s.label("purplenumber.fnt", std::to_string(7 + r * 10), 455, y - 37);
        s.label("purplenumber.fnt", std::to_string(7 + r * 10) + "%",
                560 + 10 * r + (r == 2 ? 10 : 0), y - 5);
        s.label("yellownumber.fnt", std::to_string(30 * (7 + r * 10) + 30), 715, y);
        s.image("herolayer/marukezhuangbeiming" + n + ".png", 560, y + 25);
        s.image(grade[r], 510, y - 20 - (r == 2 ? 5 : 0));
        s.image("herolayer/marukezhuangbeizi" + n + ".png", 630,
                y - 21 -
                    (r == 1   ? 2
                     : r == 2 ? 4
                              : 0));
        s.image(r == 1 ? "herolayer/uplevelicon_1.png" : "herolayer/uplevelicon.png", 815, y);
    }
    s.image("herolayer/smallcase_2.png", 815, 260);
    s.image("herolayer/headicon_4.png", W / 2, 3 * H / 4 - 65);
    s.image("herolayer/bigcase_2.png", W / 2, 3 * H / 4 - 65);
    s.image("herolayer/lock.png", W / 2, 3 * H / 4 - 65);
    s.image("herolayer/maxlevel.png", W / 2, 3 * H / 4 + 20);
    s.save(dir + "/heropanel.png");
    s.image("buybox_4.png", W / 2, H / 2);
    s.text("解锁英雄.", W / 2 + 70, H / 2 + 75, 40, hex(0xff0000));
    s.text("2500", W / 2, H / 2 + 10, 40, hex(0xff0000));
    s.image("buycase.png", W / 2 - 98, H / 2 - 125);
    s.text("不足2500金币!", 640, 560, 50, hex(0xff0000));
    s.save(dir + "/heropanel_buybox.png");
}

void weaponPanel(const Output& out, const std::string& dir) {
    Screen s(out);
    s.image("gamescene/gamebg_3.png", W / 2, H / 2);
    s.image("translucent.png", W / 2, H / 2);
    s.image("mainweaponlayer/machine.png", W / 2, H / 2);
    const char* icons[5] = {"machinebaseicon", "cabinicon", "gunicon", "barrelicon",
                            "magazineicon"};
    const double ix[5] = {W / 2 + 180, W / 2 - 175, W / 2 - 210, W / 2 + 215, W / 2 + 5};
    const double iy[5] = {H / 2 - 100, H / 2 - 95, H / 2 + 80, H / 2 + 80, H / 2 + 185};
    const double sx[5] = {W / 2 + 145, W / 2 - 15, W / 2 - 45, W / 2 + 110, W / 2 + 45};
    const double sy[5] = {H / 6 - 15, H / 6 - 15, H / 6 + 10, H / 6 + 10, H / 6 + 30};
    for (int p = 0; p < 5; ++p) {
        s.image(std::string("mainweaponlayer/") + icons[p] + ".png", ix[p], iy[p]);
        s.label("mainweaponlayer/bluenumber.fnt", std::to_string(p * 7), ix[p] + 20, iy[p] + 43);
        if (p % 2 == 0)
            s.image("mainweaponlayer/upleveltip.png", ix[p] - 40, iy[p] + 30);
        s.label("mainweaponlayer/rednumber.fnt", std::to_string(p * 11) + "/30", ix[p], iy[p] - 45);
        s.label("mainweaponlayer/rednumber.fnt", std::to_string(p * 7), sx[p], sy[p]);
    }
    s.image("mainweaponlayer/onceuplevelicon.png", 640, 220);
    s.image("mainweaponlayer/bigcase_2.png", 430, 455);
    s.image("mainweaponlayer/uplevelicon.png", 430, 365);
    s.image("mainweaponlayer/arrowtip_3.png", 820, 300);
    s.save(dir + "/weaponpanel.png");
}

void skinPanel(const Output& out, const std::string& dir) {
    Screen s(out);
    s.image("startscene/startbg.png", W / 2, H / 2);
    s.image("translucent.png", W / 2, H / 2);
    s.image("skinlayer/frame.png", W / 6 - 20, H / 2);
    s.image("skinlayer/frame.png", W / 6 * 5 + 20, H / 2, 1, -1);
    s.image("skinlayer/middleframe.png", W / 2, H / 2);
    s.image("skinlayer/mixicon_2.png", W / 2 - 5, H / 6 + 35);
    s.image("skinlayer/case_2.png", W / 2 - 5, H / 6 + 35);
    s.image("skinlayer/uparrowicon.png", W / 2, H / 6 + 85);
    s.image("skinlayer/downarrowicon.png", W / 2, H / 6 - 15);
    s.image("skinlayer/leftarrowicon.png", W / 2 - 105, H / 6 + 35);
    s.image("skinlayer/rightarrowicon.png", W / 2 + 100, H / 6 + 35);
    s.image("skinlayer/lock.png", W / 2 - 180, H / 6 * 5 - 80);
    s.image("skinlayer/ralenheroname.png", W / 2, H / 6 * 5 - 35);
    s.image("skinlayer/calvekskin.png", W / 6 - 20, H / 2 + 85);
    s.image("skinlayer/kivoskin.png", W / 6 * 5 + 20, H / 2 + 85);
    s.image("skinlayer/calvekname.png", W / 6 - 20, H / 2 - 95);
    s.image("skinlayer/kivoname.png", W / 6 * 5 + 20, H / 2 - 95);
    s.image("skinlayer/calvektip.png", W / 6 - 20, H / 2 - 165);
    s.image("skinlayer/kivotip.png", W / 6 * 5 + 20, H / 2 - 165);
    s.image("skinlayer/ishave.png", W / 6 - 20, H / 6 * 5 + 20);
    s.image("skinlayer/nothave.png", W / 6 * 5 + 20, H / 6 * 5 + 20);
    s.csb("ralen/ralen3/ralen3.csb", W / 2, H / 2 - 40, 10);
    s.image("skinlayer/mixfailed_1.png", W / 2, 3 * H / 4 + 20);
    s.save(dir + "/skinpanel.png");
}

void title(const Output& out, const std::string& dir) {
    Screen s(out);
    s.image("gameloadscene/background-1.png", W / 2, H / 2);
    s.image("gameloadscene/transfiguration_2.png", W / 2, H / 8);
    s.image("gameloadscene/particle_5.png", W / 2, H / 8);
    s.image("gameloadscene/starttip.png", W / 2, H / 8);
    s.image("gameloadscene/arrow_1.png", W / 2, H / 8);
    s.image("gameloadscene/fresh_3.png", W / 2, 7 * H / 8 + 10);
    s.save(dir + "/title.png");
    s.image("exitbox.png", W / 2, H / 2);
    s.image("exitcursor.png", W / 2 - 125, H / 2 - 67);
    s.save(dir + "/title_exitbox.png");
    Screen cover(out);
    cover.csb("gameloadlayer/zhandouqian/zhandouqian.csb", W / 2, H / 2, 40);
    cover.save(dir + "/battlecover.png");
    Screen hubCover(out);
    hubCover.image("loadlayer/loadbg-1.png", 640, 360);
    hubCover.save(dir + "/hubcover.png");
}

// Every monster, boss, bullet and hero head on one sheet.
void gallery(const Output& out, const std::string& dir) {
    Screen s(out);
    s.image("gamescene/gamebg_2.png", W / 2, H / 2);
    for (int k = 1; k <= 10; ++k)
        s.csb("gamescene/xiaoguai_" + std::to_string(k) + "/xiaoguai_" + std::to_string(k) + ".csb",
              70 + (k - 1) * 125, 640, k % 2 ? 0 : 20);
    for (int k = 1; k <= 6; ++k)
        s.csb("gamescene/boss_" + std::to_string(k) + "/boss_" + std::to_string(k) + ".csb",
              110 + (k - 1) * 212, 440, 0);
    const char* bullets[5] = {
        "ralen/texiao/ralenzidan/ralenzidan.csb", "kivo/texiao/kivozidan/kivozidan.csb",
        "dostra/texiao/dostrajineng/dostrajineng.csb", "travo/texiao/travozidan1/travozidan1.csb",
        "pelna/texiao/pelnazidan/pelnazidan.csb"};
    for (int i = 0; i < 5; ++i)
        s.csb(bullets[i], 60 + i * 90, 250, 3);
    for (int i = 0; i < 5; ++i)
        s.csb(bullets[i], 60 + i * 90, 170, 45);
    for (int h = 1; h <= 6; ++h)
        s.image("herolayer/headicon_" + std::to_string(h) + ".png", 440 + h * 125, 210);
    s.csb("gamescene/xiaojinbi/xiaojinbi.csb", 560, 90, 5);
    s.save(dir + "/gallery.png");
    Screen p(out);
    for (int k = 0; k < 26; ++k) {
        const char* words[26] = {"jolvo",  "pelna",  "iskarveld", "nesko",  "lumaq",  "morvel",
                                 "sivok",  "rustam", "elvat",     "orvane", "travo",  "dostra",
                                 "brimo",  "quenli", "hesker",    "wexor",  "gorlan", "tolmar",
                                 "kivo",   "fimbra", "vantor",    "prask",  "calvek", "ulvek",
                                 "dunsor", "kerrin"};
        double x = 80 + (k % 9) * 140, y = 620 - (k / 9) * 230;
        s.image(std::string("skinlayer/") + words[k] + "skin.png", x, y);
        p.image(std::string("skinlayer/") + words[k] + "skin.png", x, y, 0.7);
        p.image(std::string("skinlayer/") + words[k] + "name.png", x, y - 70, 0.6);
        p.image(std::string("skinlayer/") + words[k] + "tip.png", x, y - 100, 0.5);
    }
    p.save(dir + "/pieces.png");
    Screen m(out);
    m.image("startscene/startbg.png", W / 2, H / 2);
    const char* folders[6] = {"ralen", "kivo", "dostra", "maruk", "pelna", "travo"};
    for (int h = 0; h < 6; ++h)
        for (int k = 1; k <= 5; ++k) {
            std::string f = folders[h];
            std::string name =
                f + "/" + f + std::to_string(k) + "/" + f + std::to_string(k) + ".csb";
            m.csb(name, 80 + (k - 1) * 130 + (h % 2) * 640, 620 - (h / 2) * 230, 0);
        }
    m.save(dir + "/models.png");
}

}  // namespace

void writeMockups(const Output& out, const std::string& dir) {
    std::filesystem::create_directories(dir);
    battle(out, dir, false);
    battle(out, dir, true);
    hub(out, dir);
    heroPanel(out, dir);
    weaponPanel(out, dir);
    skinPanel(out, dir);
    title(out, dir);
    gallery(out, dir);
}

}  // namespace assetgen
