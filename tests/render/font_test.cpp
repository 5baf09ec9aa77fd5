// SPDX-License-Identifier: MIT
// System fonts on the desktop: the game's font name must reach a face with Chinese glyphs.
#include <gtest/gtest.h>

#include "engine/font/sdl/SdlFont.h"

namespace {

TEST(SdlFont, ArialIsAskedForWithTheChineseLanguage) {
    // Plain "Arial" falls back to a Latin face; asked for with Chinese it is one that has
    // the glyphs (the shipped WenQuanYi Micro Hei here).
    EXPECT_EQ(engine::matchFontFile("Arial", "").find("wqy"), std::string::npos);
    auto font = engine::SdlFont::create();
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->fileFor("Arial").find("wqy-microhei"), std::string::npos)
        << font->fileFor("Arial");
}

TEST(SdlFont, ANameLookedUpAheadResolvesAsOneLookedUpAtItsUse) {
    auto cold = engine::SdlFont::create();
    auto ahead = engine::SdlFont::create();
    ASSERT_NE(cold, nullptr);
    ASSERT_NE(ahead, nullptr);
    // A family fontconfig knows, and one it does not (which falls back the same way).
    for (const char* name : {"Arial", "NoSuchFamilyAnywhere"}) {
        ahead->lookAhead(name);
        ahead->lookAhead(name);
        EXPECT_EQ(ahead->fileFor(name), cold->fileFor(name)) << name;
        ahead->lookAhead(name);  // already known: nothing starts
        EXPECT_EQ(ahead->fileFor(name), cold->fileFor(name)) << name;
    }
    EXPECT_EQ(ahead->lineWidth("金币 12", "Arial", 30), cold->lineWidth("金币 12", "Arial", 30));
    // A backend that goes while its lookup runs waits for it.
    auto gone = engine::SdlFont::create();
    ASSERT_NE(gone, nullptr);
    gone->lookAhead("Arial");
    gone.reset();
}

TEST(SdlFont, MeasuresAndDrawsChineseText) {
    auto font = engine::SdlFont::create();
    ASSERT_NE(font, nullptr);
    // Chinese characters are about as wide as the size, Latin digits about half of it.
    float wide = font->lineWidth("金币", "Arial", 32);
    float narrow = font->lineWidth("12", "Arial", 32);
    EXPECT_NEAR(wide, 64, 6);
    EXPECT_LT(narrow, wide * 0.75f);
    EXPECT_GT(font->lineHeight("Arial", 32), 32);

    engine::Bitmap img;
    ASSERT_TRUE(font->rasterise("金币", "Arial", 32, img));
    EXPECT_NEAR(img.width, wide, 2);
    // Coverage in the glyphs' strokes; premultiplied white, so every channel equals alpha.
    long covered = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        EXPECT_EQ(img.rgba[i], img.rgba[i + 3]);
        covered += img.rgba[i + 3] > 128;
    }
    EXPECT_GT(covered, img.width * img.height / 10);
}

}  // namespace
