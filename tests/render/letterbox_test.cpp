// SPDX-License-Identifier: MIT
// The desktop window of a shape other than 16:9 shows the whole design area, scaled to fit,
// between black bars: the battle's counters and cannon stay on screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/sdl/PngFiles.h"

namespace {

namespace fs = std::filesystem;

struct Shape {
    int width, height;
    // Where the design area lands: its scale and the bars' thickness.
    int barLeft, barTop;
};

class Letterbox : public ::testing::TestWithParam<Shape> {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tavenor-letterbox-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

bool dark(const engine::Bitmap& p, int x, int y) {
    const std::uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return c[0] + c[1] + c[2] < 12;
}

// A battle screenshot at 6 s, with no display (SDL draws offscreen): the bars are black, the
// design area between them is drawn up to its edges.
TEST_P(Letterbox, TheWholeBattleShowsBetweenBlackBars) {
    const Shape& s = GetParam();
    std::string shot = (dir / "shot.png").string();
    std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ") +
        "LSAN_OPTIONS=suppressions=" TAVENOR_SOURCE_DIR "/tests/render/lsan.supp " +
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0 " + TAVENOR_BINARY +
        " --scene battle --seed 7 --mute --store " + (dir / "save.db").string() + " --window " +
        std::to_string(s.width) + "x" + std::to_string(s.height) +
        " --run-for 6.1 --screenshot-at 6=" + shot + " 2>" + (dir / "err.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    engine::Bitmap p;
    std::string error;
    ASSERT_TRUE(engine::readPng(shot, p, error)) << error;
    ASSERT_EQ(p.width, s.width);
    ASSERT_EQ(p.height, s.height);
    int right = s.width - s.barLeft, bottom = s.height - s.barTop;
    // The bars, a few pixels off the design area's edges.
    for (int y = 0; y < s.height; y += 7) {
        for (int x = 0; x < s.width; x += 7) {
            bool inBar = x < s.barLeft - 2 || x >= right + 2 || y < s.barTop - 2 || y >= bottom + 2;
            if (inBar) {
                ASSERT_TRUE(dark(p, x, y)) << "bar pixel (" << x << ", " << y << ") is lit";
            }
        }
    }
    // The design area's four edges are drawn: the frame's rails and top bar, the field.
    int lit = 0, looked = 0;
    for (int y = s.barTop + 4; y < bottom - 4; y += 9) {
        for (int x : {s.barLeft + 4, right - 5}) {
            lit += !dark(p, x, y);
            ++looked;
        }
    }
    for (int x = s.barLeft + 4; x < right - 4; x += 9) {
        for (int y : {s.barTop + 4, bottom - 5}) {
            lit += !dark(p, x, y);
            ++looked;
        }
    }
    EXPECT_GT(lit, looked * 9 / 10) << "the design area's edges are not drawn";
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(Shape{2560, 1080, 320, 0},  // 21:9: bars left, right
                                           Shape{1280, 1024, 0, 152},  // 5:4: bars top, bottom
                                           Shape{1024, 768, 0, 96}),   // 4:3
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
