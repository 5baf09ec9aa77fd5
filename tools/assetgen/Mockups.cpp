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

}  // namespace

void writeMockups(const Output& out, const std::string& dir) {
    std::filesystem::create_directories(dir);
    battle(out, dir, false);
    battle(out, dir, true);
}

}  // namespace assetgen
