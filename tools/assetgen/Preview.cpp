// SPDX-License-Identifier: MIT
#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "Fonts.h"
#include "ImageWriters.h"

namespace assetgen {

namespace {

struct Pic {
    cairo_surface_t* surface = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
};

class PicCache {
  public:
    explicit PicCache(const Output& out) : mOut(out) {}
    ~PicCache() {
        for (auto& [k, s] : mSurfaces)
            cairo_surface_destroy(s);
    }
    Pic get(const CsbImage& im) {
        if (!im.frame.empty()) {
            loadAtlas();
            auto it = mFrames.find(im.frame);
            if (it == mFrames.end())
                return {};
            Pic p = it->second;
            p.surface = surface("B/B.png");
            return p;
        }
        std::string rel = mOut.resolve(im.file);
        if (rel.empty())
            return {};
        cairo_surface_t* s = surface(rel);
        return {s, 0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    }

  private:
    cairo_surface_t* surface(const std::string& rel) {
        auto it = mSurfaces.find(rel);
        if (it != mSurfaces.end())
            return it->second;
        std::string path = mOut.root() + "/" + rel;
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        mSurfaces[rel] = s;
        return s;
    }
    void loadAtlas() {
        if (mAtlasLoaded)
            return;
        mAtlasLoaded = true;
        std::ifstream f(mOut.root() + "/B/B.plist");
        std::stringstream ss;
        ss << f.rdbuf();
        std::string text = ss.str();
        std::regex re(
            R"(<key>([^<]+)</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
        for (std::sregex_iterator i(text.begin(), text.end(), re), e; i != e; ++i) {
            const auto& m = *i;
            mFrames[m[1]] = {nullptr, std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                             std::stoi(m[5])};
        }
    }
    const Output& mOut;
    std::map<std::string, cairo_surface_t*> mSurfaces;
    std::map<std::string, Pic> mFrames;
    bool mAtlasLoaded = false;
};

void drawNode(const CsbFile& f, const CsbNode& n, int frame, cairo_t* cr, PicCache& pics) {
    bool visible = std::get<bool>(f.sample(n.name, Prop::Visible, frame));
    if (!visible)
        return;
    Vec2 pos = std::get<Vec2>(f.sample(n.name, Prop::Position, frame));
    Vec2 sc = std::get<Vec2>(f.sample(n.name, Prop::Scale, frame));
    double rot = std::get<double>(f.sample(n.name, Prop::Rotation, frame));
    cairo_save(cr);
    cairo_translate(cr, pos.x, -pos.y);  // node y points up, the canvas's down
    cairo_rotate(cr, rot * M_PI / 180.0);
    cairo_scale(cr, sc.x, sc.y);
    if (n.sprite) {
        CsbImage im = std::get<CsbImage>(f.sample(n.name, Prop::Image, frame));
        Pic p = pics.get(im);
        if (p.surface) {
            double left = -n.ax * p.w, top = -(1 - n.ay) * p.h;
            cairo_save(cr);
            cairo_rectangle(cr, left, top, p.w, p.h);
            cairo_clip(cr);
            cairo_set_source_surface(cr, p.surface, left - p.x, top - p.y);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    std::vector<const CsbNode*> kids;
    for (const auto& c : n.children)
        kids.push_back(&c);
    std::stable_sort(kids.begin(), kids.end(),
                     [](const CsbNode* a, const CsbNode* b) { return a->z < b->z; });
    for (const CsbNode* c : kids)
        drawNode(f, *c, frame, cr, pics);
    cairo_restore(cr);
}

}  // namespace

void renderCsb(const CsbFile& file, const Output& out, int frame, cairo_t* cr, double cx, double cy,
               double scale) {
    PicCache pics(out);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    drawNode(file, file.root, frame, cr, pics);
    cairo_restore(cr);
}

void writeContactSheets(const Output& out, const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const auto& [rel, file] : out.editorFiles()) {
        const int cell = rel.find("zhandouqian") != std::string::npos ? 400 : 280;
        double scale = rel.find("zhandouqian") != std::string::npos ? 0.3 : 1.0;
        if (rel.find("maruk/maruk.csb") != std::string::npos)
            scale = 0.3;
        if (rel.find("men") != std::string::npos || rel.find("dapai") != std::string::npos)
            scale = 0.3;
        int cols = 3 * static_cast<int>(file.animations().size());
        Canvas c(cell * cols, cell + 24);
        cairo_t* cr = c.cr();
        cairo_set_source_rgb(cr, 0.35, 0.45, 0.38);
        cairo_paint(cr);
        int col = 0;
        for (const auto& a : file.animations()) {
            for (int f : {a.start, (a.start + a.end) / 2, a.end}) {
                renderCsb(file, out, f, cr, col * cell + cell / 2.0, cell / 2.0 + 24, scale);
                TextStyle t;
                t.face = Face::Sans;
                t.size = 14;
                drawText(cr, t, a.name + " " + std::to_string(f), col * cell + cell / 2.0, 12);
                ++col;
            }
        }
        std::string name = rel;
        std::replace(name.begin(), name.end(), '/', '_');
        writePng(dir + "/" + name + ".png", c);
    }
}

}  // namespace assetgen
