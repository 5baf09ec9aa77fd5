// SPDX-License-Identifier: MIT
// Text measured and drawn by stb_truetype, against the desktop's FreeType on the same file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/font/sdl/SdlFont.h"
#include "engine/font/stb/StbFont.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

long ink(const engine::Bitmap& b) {
    long sum = 0;
    for (size_t i = 3; i < b.rgba.size(); i += 4) {
        sum += b.rgba[i];
    }
    return sum;
}

TEST(StbFont, DrawsChineseLikeTheDesktop) {
    ASSERT_TRUE(std::filesystem::exists(kFontFile));
    engine::StbFont stb({"/nonexistent/font.ttf", kFontFile});
    auto sdl = engine::SdlFont::create();
    ASSERT_NE(sdl, nullptr);
    for (const char* text : {"开始游戏", "金币 1234", "英雄守卫战"}) {
        engine::Bitmap a, b;
        ASSERT_TRUE(stb.rasterise(text, "Arial", 32, a)) << text;
        ASSERT_TRUE(sdl->rasterise(text, kFontFile, 32, b)) << text;
        // Same font, same em size: the same box within a pixel or two, nearly the same ink.
        EXPECT_NEAR(a.width, b.width, 2) << text;
        EXPECT_NEAR(a.height, b.height, 2) << text;
        EXPECT_NEAR(static_cast<double>(ink(a)) / ink(b), 1.0, 0.08) << text;
        EXPECT_FLOAT_EQ(stb.lineWidth(text, "Arial", 32), static_cast<float>(a.width)) << text;
        // White, premultiplied: every channel is the coverage.
        for (size_t i = 0; i < a.rgba.size(); i += 4) {
            ASSERT_EQ(a.rgba[i], a.rgba[i + 3]);
        }
    }
    EXPECT_NEAR(stb.lineHeight("Arial", 32), sdl->lineHeight(kFontFile, 32), 2);
}

TEST(StbFont, NothingToDrawWithoutAFontOrText) {
    engine::StbFont none({"/nonexistent/font.ttf"});
    engine::Bitmap out;
    EXPECT_FALSE(none.rasterise("abc", "Arial", 20, out));
    EXPECT_EQ(none.lineWidth("abc", "Arial", 20), 0);
    engine::StbFont stb({kFontFile});
    EXPECT_FALSE(stb.rasterise("", "Arial", 20, out));
    EXPECT_FALSE(stb.rasterise("abc", "Arial", 0, out));
}

}  // namespace
