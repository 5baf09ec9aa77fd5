// SPDX-License-Identifier: MIT
#include "Icon.h"

#include <cairo-svg.h>

#include <filesystem>

#include "Draw.h"
#include "ImageWriters.h"

namespace assetgen {
namespace {

constexpr double kSize = 256;
const Rgba kInk = hex(0x1a1a24);

// Everything is drawn in a 256-unit square; only paths and gradients, so the SVG scales
// cleanly.

// The night sky behind the scene, filling the given path.
void paintSky(cairo_t* cr, const PathFn& shape, double top, double bottom) {
    fillVertical(cr, shape, top, bottom, hex(0x25366a), hex(0x0d1328));
    for (auto [x, y, r] : {std::tuple{52.0, 48.0, 5.0},
                           {196.0, 40.0, 4.0},
                           {214.0, 112.0, 3.0},
                           {40.0, 124.0, 3.0}}) {
        sparkle(cr, x, y, r * 2, hex(0xfff3c0, 0.9));
    }
}

// The cannon firing at a monster, on a transparent ground.
void paintScene(cairo_t* cr) {
    // The monster, hit: a round body with two eyes and a burst on its side.
    auto body = [](cairo_t* k) { ellipse(k, 150, 86, 46, 40); };
    glow(cr, body, hex(0xc070ff, 0.5), 10);
    fillRadial(cr, body, 138, 72, 60, hex(0xd59cff), hex(0x6a2aa8));
    stroke(cr, body, kInk, 4);
    for (double x : {134.0, 166.0}) {
        fill(
            cr, [&](cairo_t* k) { ellipse(k, x, 80, 10, 12); }, hex(0xffffff));
        fill(
            cr, [&](cairo_t* k) { ellipse(k, x + 2, 83, 5, 6); }, kInk);
    }
    fill(
        cr, [](cairo_t* k) { star(k, 112, 112, 34, 14, 8, 0.2); }, hex(0xffb020));
    fill(
        cr, [](cairo_t* k) { star(k, 112, 112, 18, 8, 8); }, hex(0xfff6c0));

    // The shell's trail from the barrel to the burst.
    cairo_pattern_t* trail = cairo_pattern_create_linear(128, 170, 112, 112);
    cairo_pattern_add_color_stop_rgba(trail, 0, 1, 0.9, 0.5, 0);
    cairo_pattern_add_color_stop_rgba(trail, 1, 1, 0.95, 0.7, 0.95);
    cairo_new_path(cr);
    polygon(cr, {{122, 170}, {134, 170}, {116, 118}, {108, 118}});
    cairo_set_source(cr, trail);
    cairo_fill(cr);
    cairo_pattern_destroy(trail);

    // The cannon: barrel, dome and base, in the battle's colours.
    auto barrel = [](cairo_t* k) { roundRect(k, 116, 150, 24, 56, 6); };
    fillVertical(cr, barrel, 150, 206, hex(0xc8d0dc), hex(0x404858));
    stroke(cr, barrel, kInk, 4);
    fill(
        cr, [](cairo_t* k) { roundRect(k, 110, 146, 36, 14, 5); }, hex(0xd9b45a));
    stroke(
        cr, [](cairo_t* k) { roundRect(k, 110, 146, 36, 14, 5); }, kInk, 3);
    auto dome = [](cairo_t* k) {
        cairo_move_to(k, 76, 222);
        cairo_curve_to(k, 76, 168, 180, 168, 180, 222);
        cairo_close_path(k);
    };
    fillRadial(cr, dome, 110, 186, 80, hex(0x9ab0d0), hex(0x2a3a5a));
    stroke(cr, dome, kInk, 4);
    auto base = [](cairo_t* k) { polygon(k, {{56, 216}, {200, 216}, {212, 236}, {44, 236}}); };
    fillVertical(cr, base, 216, 236, hex(0x6a7a90), hex(0x2a3240));
    stroke(cr, base, kInk, 4);
    coin(cr, 60, 190, 16);
}

// The desktop icon and the launcher's icon for systems without adaptive icons: the scene
// on a rounded tile of sky.
void paintIcon(cairo_t* cr) {
    paintSky(
        cr, [](cairo_t* k) { roundRect(k, 8, 8, 240, 240, 44); }, 8, 248);
    paintScene(cr);
}

// The two layers of the adaptive icon are 108 dp squares, of which the launcher's mask shows
// at most the middle 72 dp and only a 66 dp circle for certain. The sky fills the whole
// layer; the scene, whose drawing reaches 137 units from the middle, is fitted in 60 dp so
// that no mask cuts it.
constexpr double kLayerDp = 108;
constexpr double kSceneDp = 60;

void paintLayerBackground(cairo_t* cr, double px) {
    cairo_scale(cr, px / kSize, px / kSize);
    paintSky(
        cr, [](cairo_t* k) { cairo_rectangle(k, 0, 0, kSize, kSize); }, 0, kSize);
}

void paintLayerForeground(cairo_t* cr, double px) {
    const double scale = px * kSceneDp / kLayerDp / kSize;
    const double margin = px * (kLayerDp - kSceneDp) / 2 / kLayerDp;
    cairo_translate(cr, margin, margin);
    cairo_scale(cr, scale, scale);
    paintScene(cr);
}

struct Density {
    const char* folder;
    double pxPerDp;
};
constexpr Density kDensities[] = {{"mipmap-mdpi", 1},
                                  {"mipmap-hdpi", 1.5},
                                  {"mipmap-xhdpi", 2},
                                  {"mipmap-xxhdpi", 3},
                                  {"mipmap-xxxhdpi", 4}};
constexpr double kLegacyDp = 48;

bool writeLayer(const std::string& path, double px, void (*paint)(cairo_t*, double)) {
    Canvas c(static_cast<int>(px), static_cast<int>(px));
    paint(c.cr(), px);
    return writePng(path, c);
}

}  // namespace

bool writeIcons(const std::string& dir, const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        return false;
    Canvas png(static_cast<int>(kSize), static_cast<int>(kSize));
    paintIcon(png.cr());
    bool ok = writePng(dir + "/" + name + ".png", png);

    const std::string svgPath = dir + "/" + name + ".svg";
    cairo_surface_t* svg = cairo_svg_surface_create(svgPath.c_str(), kSize, kSize);
    cairo_svg_surface_set_document_unit(svg, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(svg);
    paintIcon(cr);
    cairo_destroy(cr);
    cairo_surface_finish(svg);
    ok = ok && cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(svg);
    return ok;
}

bool writeAndroidIcons(const std::string& resDir) {
    bool ok = true;
    for (const Density& d : kDensities) {
        const std::string dir = resDir + "/" + d.folder;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec)
            return false;
        const double legacy = kLegacyDp * d.pxPerDp;
        Canvas icon(static_cast<int>(legacy), static_cast<int>(legacy));
        cairo_scale(icon.cr(), legacy / kSize, legacy / kSize);
        paintIcon(icon.cr());
        ok = writePng(dir + "/ic_launcher.png", icon) && ok;
        const double layer = kLayerDp * d.pxPerDp;
        ok = writeLayer(dir + "/ic_launcher_background.png", layer, paintLayerBackground) && ok;
        ok = writeLayer(dir + "/ic_launcher_foreground.png", layer, paintLayerForeground) && ok;
    }
    return ok;
}

}  // namespace assetgen
