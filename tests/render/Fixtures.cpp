// SPDX-License-Identifier: MIT
#include "tests/render/Fixtures.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/platform/sdl/PngFiles.h"

namespace render_test {
namespace {

struct Rgba {
    int r, g, b, a;
};
using Paint = std::function<Rgba(int x, int y)>;

void picture(const std::string& dir, const std::string& name, int w, int h, const Paint& paint) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba c = paint(x, y);
            std::uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = static_cast<std::uint8_t>(c.a);
        }
    }
    std::string error;
    if (!engine::writePng(dir + "/" + name, w, h, px, error)) {
        throw std::runtime_error("fixture " + name + ": " + error);
    }
}

Rgba solid(int r, int g, int b) {
    return {r, g, b, 255};
}

}  // namespace

std::string writeFixtures() {
    std::string dir =
        (std::filesystem::temp_directory_path() / ("tavenor-render-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(dir);

    // An opaque backdrop: a vertical ramp with darker bands every 80 pixels.
    picture(dir, "bg.png", 1280, 720, [](int x, int y) {
        int band = ((x / 80) + (y / 80)) % 2 ? 20 : 0;
        return solid(40 + y * 150 / 720 - band, 60 + x * 100 / 1280, 90 + band);
    });
    // A soft-edged disc: alpha falls off over its last three pixels.
    picture(dir, "ball.png", 64, 64, [](int x, int y) {
        double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
        int a = static_cast<int>(std::clamp((31 - d) / 3, 0.0, 1.0) * 255);
        return Rgba{250, 150, 30, a};
    });
    // An arrow pointing right, so a flip shows.
    picture(dir, "arrow.png", 48, 32, [](int x, int y) {
        bool shaft = x < 30 && y >= 12 && y < 20;
        bool head = x >= 30 && std::abs(y - 16) <= (47 - x);
        return shaft || head ? solid(240, 240, 240) : Rgba{0, 0, 0, 0};
    });
    for (int k = 0; k < 10; ++k) {
        picture(dir, "tile" + std::to_string(k) + ".png", 32, 32, [k](int x, int y) {
            bool edge = x < 2 || y < 2 || x >= 30 || y >= 30;
            return edge ? solid(20, 20, 20) : solid(25 * k, 200 - 15 * k, 60 + 19 * k);
        });
    }
    picture(dir, "bar.png", 200, 20, [](int x, int) { return solid(255 - x, x + 55, 40); });
    picture(dir, "green.png", 64, 64, [](int, int) { return solid(0, 200, 0); });
    // A border 20 pixels wide whose inner edge fades out over 4 pixels; see-through inside.
    picture(dir, "border.png", 400, 300, [](int x, int y) {
        int in = std::min({x, y, 399 - x, 299 - y});
        int a = in < 16 ? 255 : in < 20 ? (20 - in) * 60 : 0;
        return Rgba{200, 180, 60, a};
    });
    // A panel with soft round corners, opaque inside.
    picture(dir, "panel.png", 300, 200, [](int x, int y) {
        double cx = std::clamp(x + 0.5, 12.0, 288.0), cy = std::clamp(y + 0.5, 12.0, 188.0);
        double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        int a = static_cast<int>(std::clamp(12 - d, 0.0, 1.0) * 255);
        return Rgba{90 + x / 4, 40, 120 + y / 4, a};
    });
    // One translucent colour, as a full-screen dim is drawn.
    picture(dir, "dim.png", 64, 64, [](int, int) { return Rgba{16, 16, 48, 160}; });
    // A dim the size of the screen.
    picture(dir, "wash.png", 1280, 720, [](int, int) { return Rgba{40, 80, 160, 128}; });
    picture(dir, "blue.png", 64, 64, [](int, int) { return solid(0, 0, 220); });
    picture(dir, "marker.png", 16, 16, [](int, int) { return solid(255, 0, 0); });
    // Four frames side by side, as a frame animation cuts them.
    picture(dir, "strip.png", 128, 32, [](int x, int y) {
        int f = x / 32;
        bool dot = std::abs(x % 32 - 16) < 6 && std::abs(y - 16) < 6;
        return dot ? solid(255, 255, 255) : solid(60 * f, 120, 255 - 60 * f);
    });
    // A bitmap font with the digits 0..3 as blocks of different shapes.
    picture(dir, "digits.png", 64, 16, [](int x, int y) {
        int g = x / 16, lx = x % 16;
        bool on = lx >= 2 && lx < 14 &&
                  (g == 0   ? (lx < 5 || lx >= 11 || y < 3 || y >= 13)
                   : g == 1 ? (lx >= 7 && lx < 10)
                   : g == 2 ? (y < 3 || y >= 13 || (y >= 6 && y < 9))
                            : (lx >= 11 || y < 3 || y >= 13));
        return on ? solid(255, 230, 0) : Rgba{0, 0, 0, 0};
    });
    std::ofstream fnt(dir + "/digits.fnt");
    fnt << "info face=\"Digits\" size=16 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 "
           "smooth=1 aa=1 padding=0,0,0,0 spacing=0,0\n"
           "common lineHeight=16 base=13 scaleW=64 scaleH=16 pages=1 packed=0\n"
           "page id=0 file=\"digits.png\"\n"
           "chars count=4\n";
    for (int g = 0; g < 4; ++g) {
        fnt << "char id=" << 48 + g << " x=" << g * 16
            << " y=0 width=16 height=16 xoffset=0 yoffset=0 xadvance=16 page=0 chnl=15\n";
    }
    // An editor tree: a marker that slides across and a tile whose picture is swapped half
    // way through the animation "D1" (frames 0..30).
    std::ofstream csb(dir + "/mover.csb");
    csb << R"({"format": "tavenor-csb", "version": 1,
 "root": {"name": "root", "type": "Node", "x": 0, "y": 0, "anchor": [0.5, 0.5],
          "scale": [1, 1], "rotation": 0, "z": 0, "visible": true, "children": [
   {"name": "box", "type": "Sprite", "image": "marker.png", "x": -200, "y": 0,
    "anchor": [0.5, 0.5], "scale": [2, 2], "rotation": 0, "z": 0, "visible": true,
    "children": []},
   {"name": "flag", "type": "Sprite", "image": "tile0.png", "x": 0, "y": 100,
    "anchor": [0.5, 0.5], "scale": [1, 1], "rotation": 0, "z": 1, "visible": true,
    "children": []}]},
 "timeline": {"fps": 60, "duration": 31,
  "animations": [{"name": "D1", "start": 0, "end": 30}],
  "tracks": [
   {"node": "box", "property": "position",
    "keys": [{"frame": 0, "value": [-200, 0]}, {"frame": 30, "value": [200, 0]}]},
   {"node": "flag", "property": "image",
    "keys": [{"frame": 0, "value": "tile0.png"}, {"frame": 15, "value": "tile9.png"}]}]}}
)";
    return dir;
}

}  // namespace render_test
