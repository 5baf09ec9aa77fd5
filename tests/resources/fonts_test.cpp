// SPDX-License-Identifier: MIT
// Bitmap-font labels and system-font labels: measuring and what they draw.
#include <nlohmann/json.hpp>

#include "engine/font/FontBackend.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Backends.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;

namespace {

class Fonts : public restest::ResourceTest {};

struct MeasureCase {
    const char* text;
    float width, height;
};

class BMFontMeasure : public restest::ResourceTest,
                      public ::testing::WithParamInterface<MeasureCase> {};

// font.fnt: A advances 12 and reaches 11, B advances 10 and reaches 9, the pair A,B kerns
// by -2, a space advances 5, the CJK glyph advances 18; lines are 20 high.
TEST_P(BMFontMeasure, WidthFollowsAdvancesAndKerning) {
    const MeasureCase& c = GetParam();
    auto font = loadBMFont("font.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->measure(c.text), Size(c.width, c.height)) << c.text;
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, BMFontMeasure,
                         ::testing::Values(MeasureCase{"", 0, 20}, MeasureCase{"A", 12, 20},
                                           MeasureCase{"AB", 20, 20},   // 12 - 2 + 10
                                           MeasureCase{"BA", 22, 20},   // no kerning this way
                                           MeasureCase{"A B", 27, 20},  // kerning needs neighbours
                                           MeasureCase{"\xE4\xB8\xAD", 18, 20},  // 中
                                           MeasureCase{"A?B", 22, 20},  // unknown glyph skipped
                                           MeasureCase{"A\nBB", 20, 40},
                                           MeasureCase{"B\n", 10, 40}));

TEST_F(Fonts, LabelDrawsEachGlyphFromItsPage) {
    auto label = BMLabel::create("AB", "font.fnt");
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setAnchorPoint({0, 0});
    auto r = drawn(*label);
    ASSERT_EQ(r.images.size(), 2u);
    std::string page = files().fullPathFor("font.png");
    // A: x = 0 + xoffset 1; its 16-pixel rectangle hangs 2 below the line's top (20).
    EXPECT_EQ(r.images[0].file, page);
    EXPECT_EQ(r.images[0].src, Rect(0, 0, 10, 16));
    EXPECT_FLOAT_EQ(r.images[0].toWorld.tx, 1);
    EXPECT_FLOAT_EQ(r.images[0].toWorld.ty, 2);
    // B: pen 12 - 2 kerning.
    EXPECT_EQ(r.images[1].src, Rect(10, 0, 9, 16));
    EXPECT_FLOAT_EQ(r.images[1].toWorld.tx, 10);
    EXPECT_FLOAT_EQ(r.images[1].toWorld.ty, 2);

    label->setString("A\nA");
    EXPECT_EQ(label->getContentSize(), Size(12, 40));
    r = drawn(*label);
    ASSERT_EQ(r.images.size(), 2u);
    EXPECT_FLOAT_EQ(r.images[0].toWorld.ty, 22);  // first line on top
    EXPECT_FLOAT_EQ(r.images[1].toWorld.ty, 2);

    nlohmann::json dump;
    label->dumpProperties(dump);
    EXPECT_EQ(dump["text"], "A\nA");
    EXPECT_EQ(dump["font"], "font.fnt");
}

TEST_F(Fonts, PagePictureIsFoundBesideTheFont) {
    auto label = BMLabel::create("A", "sub/beside.fnt");
    EXPECT_TRUE(label->hasFont());
    EXPECT_TRUE(log.empty()) << log[0];
    auto r = drawn(*label);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_EQ(r.images[0].file, files().fullPathFor("sub/beside.png"));
}

struct SystemCase {
    const char* text;
    float size;
    float width, height;
};

class SystemFontMeasure : public restest::ResourceTest,
                          public ::testing::WithParamInterface<SystemCase> {};

TEST_P(SystemFontMeasure, NullBackendHasFixedMetrics) {
    const SystemCase& c = GetParam();
    auto label = Label::create(c.text, "Arial", c.size);
    Size s = label->getContentSize();
    EXPECT_NEAR(s.width, c.width, 1e-4) << c.text;
    EXPECT_NEAR(s.height, c.height, 1e-4) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SystemFontMeasure,
    ::testing::Values(SystemCase{"200", 20, 36,
                                 20},  // 3 x 0.6 x 20
                                       // 不足800金币! : four CJK characters and four ASCII ones
                      SystemCase{"\xE4\xB8\x8D\xE8\xB6\xB3"
                                 "800\xE9\x87\x91\xE5\xB8\x81!",
                                 40, 4 * 40 + 4 * 0.6f * 40, 40},
                      SystemCase{"", 40, 0, 40}, SystemCase{"ab\nabcd", 10, 24, 20}));

TEST_F(Fonts, SystemLabelAlignsLinesAndDrawsText) {
    auto label = Label::create("ab\nabcd", "Arial", 10);  // lines 12 and 24 wide
    label->setTextColor({255, 0, 0, 255});
    struct Row {
        TextHAlignment align;
        float shortLineX;
    };
    for (Row row : {Row{TextHAlignment::Left, 0}, Row{TextHAlignment::Center, 6},
                    Row{TextHAlignment::Right, 12}}) {
        label->setAlignment(row.align, TextVAlignment::Top);
        label->setAnchorPoint({0, 0});
        auto r = drawn(*label);
        ASSERT_EQ(r.texts.size(), 2u);
        EXPECT_EQ(r.texts[0].text, "ab");
        EXPECT_EQ(r.texts[0].font, "Arial");
        EXPECT_FLOAT_EQ(r.texts[0].size, 10);
        EXPECT_NEAR(r.texts[0].toWorld.tx, row.shortLineX, 1e-4);
        EXPECT_FLOAT_EQ(r.texts[0].toWorld.ty, 10);  // upper line
        EXPECT_FLOAT_EQ(r.texts[1].toWorld.tx, 0);
        EXPECT_FLOAT_EQ(r.texts[1].toWorld.ty, 0);
    }
    nlohmann::json dump;
    label->dumpProperties(dump);
    EXPECT_EQ(dump["text"], "ab\nabcd");
    EXPECT_EQ(dump["font"], "Arial");
}

// A desktop backend plugs in; labels measure with it.
class FixedWidth : public FontBackend {
  public:
    float lineWidth(std::string_view text, std::string_view, float) override {
        return static_cast<float>(text.size()) * 7;
    }
    float lineHeight(std::string_view, float size) override { return size * 1.5f; }
};

TEST_F(Fonts, HostBackendReplacesTheNullOne) {
    {
        engine::Backends host;
        host.font = std::make_unique<FixedWidth>();
        auto label = Label::create("abc", "Arial", 10);
        EXPECT_EQ(label->getContentSize(), Size(21, 15));
    }
    EXPECT_EQ(Label::create("abc", "Arial", 10)->getContentSize(), Size(18, 10));
}

}  // namespace
