// SPDX-License-Identifier: MIT
// Files made to hurt the loaders: deep trees, huge pictures, numbers that are not numbers and
// names that point outside the resource tree.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/nodes/BMLabel.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/BMFont.h"
#include "engine/res/CsbFile.h"
#include "engine/res/ImageInfo.h"
#include "engine/res/SpriteFrameCache.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;

namespace {

// A document whose root holds a chain of `depth` nodes in all.
std::string nestedCsb(int depth) {
    auto node = [](int i) {
        return "{\"name\":\"n" + std::to_string(i) +
               "\",\"type\":\"Node\",\"x\":0,\"y\":0,\"anchor\":[0.5,0.5],\"scale\":[1,1],"
               "\"rotation\":0,\"z\":0,\"visible\":true,\"children\":[";
    };
    std::string text = "{\"format\":\"tavenor-csb\",\"version\":1,\"root\":";
    for (int i = 0; i < depth; ++i) {
        text += node(i);
    }
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    text += ",\"timeline\":{\"fps\":60,\"duration\":1,\"animations\":[],\"tracks\":[]}}";
    return text;
}

TEST(DeepEditorFiles, SixtyFourLevelsReadAndDeeperIsRefusedWithItsPath) {
    std::string error;
    auto file = CsbFile::parse(nestedCsb(64), "deep.csb", error);
    ASSERT_NE(file, nullptr) << error;
    int levels = 1;
    for (const CsbNode* n = &file->root; !n->children.empty(); n = &n->children[0]) {
        ++levels;
    }
    EXPECT_EQ(levels, 64);

    EXPECT_EQ(CsbFile::parse(nestedCsb(65), "deep.csb", error), nullptr);
    std::string path = "root \"n0\"";
    for (int i = 1; i < 64; ++i) {
        path += ".children[0] \"n" + std::to_string(i) + "\"";
    }
    EXPECT_EQ(error, path + ".children[0]: nodes nested deeper than 64 levels");
}

// Thousands of levels used to recurse once per level, copying the whole path each time.
TEST(DeepEditorFiles, AHostileDepthFailsAtTheLimit) {
    for (int depth : {5000, 60000}) {
        std::string error;
        EXPECT_EQ(CsbFile::parse(nestedCsb(depth), "deep.csb", error), nullptr);
        EXPECT_NE(error.find("nodes nested deeper than 64 levels"), std::string::npos) << error;
    }
}

namespace fs = std::filesystem;

const fs::path kFixtures = TAVENOR_SOURCE_DIR "/tests/resources/fixtures";

std::string readFixture(const char* name) {
    std::ifstream in(kFixtures / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One piece of a good file replaced.
struct Edit {
    const char* from;
    const char* to;
    const char* fault;  // part of the error
};

std::string edited(std::string text, const Edit& e) {
    auto at = text.find(e.from);
    EXPECT_NE(at, std::string::npos) << e.from;
    return at == std::string::npos ? text : text.replace(at, std::strlen(e.from), e.to);
}

// NaN passed every range check and out-of-range values reached float-to-int casts.
TEST(BadNumbers, FontNumbersMustBeFiniteAndInRange) {
    const Edit cases[] = {
        {"lineHeight=20", "lineHeight=nan", "line 2: common needs numbers"},
        {"lineHeight=20", "lineHeight=inf", "line 2: common needs numbers"},
        {"base=16", "base=1e39", "line 2: common needs numbers"},
        {"pages=1", "pages=1e10", "line 2: common needs numbers"},
        {"pages=1", "pages=2000", "line 2: common pages must be a whole number up to 1024"},
        {"pages=1", "pages=1.5", "line 2: common pages must be a whole number up to 1024"},
        {"page id=0", "page id=1e10", "line 3: page needs an id and a file"},
        {"page id=0", "page id=5000", "line 3: page id must be a whole number from 0 to 1023"},
        {"page id=0", "page id=-1", "line 3: page id must be a whole number from 0 to 1023"},
        {"char id=65", "char id=1e10", "line 6: char needs numbers"},
        {"char id=65", "char id=2000000", "line 6: char id must be a code point"},
        {"char id=65", "char id=65.5", "line 6: char id must be a code point"},
        {"char id=65", "char id=nan", "line 6: char needs numbers"},
        {"x=10 y=0 width=9", "x=nan y=0 width=9", "line 7: char needs numbers"},
        {"xadvance=12", "xadvance=-1e39", "line 6: char needs numbers"},
        {"xadvance=12 page=0", "xadvance=12 page=4294967296", "line 6: char page is not a number"},
        {"xadvance=12 page=0", "xadvance=12 page=4096", "line 6: char id must be a code point"},
        {"xadvance=12 page=0", "xadvance=12 page=-3", "line 6: char id must be a code point"},
        {"kerning first=65", "kerning first=1e20", "line 10: kerning needs numbers"},
        {"kerning first=65", "kerning first=1200000", "line 10: kerning first and second must be"},
        {"amount=-2", "amount=nan", "line 10: kerning needs numbers"},
    };
    const std::string good = readFixture("font.fnt");
    const std::string fntPath = (kFixtures / "font.fnt").string();
    std::string error;
    ASSERT_NE(BMFont::parse(good, fntPath, error), nullptr) << error;
    for (const Edit& e : cases) {
        error.clear();
        EXPECT_EQ(BMFont::parse(edited(good, e), fntPath, error), nullptr) << e.to;
        EXPECT_NE(error.find(e.fault), std::string::npos) << e.to << ": " << error;
    }
}

std::uint32_t crc(std::string_view data) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : data) {
        c ^= static_cast<std::uint8_t>(ch);
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
    }
    return c ^ 0xFFFFFFFFu;
}

std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string chunk(std::string_view type, std::string_view data) {
    std::string body = std::string(type) + std::string(data);
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc(body));
}

// A PNG with a good header claiming this size and no pixels at all.
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    std::string ihdr = be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IEND", "");
}

std::string jpegClaiming(unsigned w, unsigned h) {
    std::string b = "\xFF\xD8\xFF\xC0";
    for (unsigned v : {11u, 0x0800u | (h >> 8), (h & 0xFF) << 8 | (w >> 8), (w & 0xFF) << 8 | 1u}) {
        b += static_cast<char>(v >> 8);
        b += static_cast<char>(v & 0xFF);
    }
    return b + std::string("\x11\x00\xFF\xD9", 4);
}

class HugePictures : public restest::ResourceTest {
  protected:
    void TearDown() override {
        setPictureSizeLimit(0);
        ResourceTest::TearDown();
    }
};

// A 45-byte PNG claiming 30000 x 30000 made the desktop decoder allocate 3.6 GB.
TEST_F(HugePictures, AreRefusedFromTheHeaderAboveTheTextureLimit) {
    struct Case {
        std::string bytes;
        const char* error;  // empty: accepted
    };
    const Case headless[] = {
        {pngClaiming(30000, 30000),
         "PNG is 30000 x 30000 pixels, larger than the 8192 x 8192 a texture can hold"},
        {pngClaiming(8193, 1), "PNG is 8193 x 1 pixels, larger than the 8192 x 8192"},
        {pngClaiming(1, 8193), "PNG is 1 x 8193 pixels, larger than the 8192 x 8192"},
        {pngClaiming(8192, 8192), ""},
        {pngClaiming(0x80000000u, 4), "PNG has a zero or oversized dimension"},
        {jpegClaiming(9000, 16), "JPEG is 9000 x 16 pixels, larger than the 8192 x 8192"},
        {jpegClaiming(65535, 65535), "JPEG is 65535 x 65535 pixels, larger than the 8192"},
        {jpegClaiming(8192, 300), ""},
    };
    EXPECT_EQ(pictureSizeLimit(), 8192);
    for (const Case& c : headless) {
        ImageInfo info = parseImageHeader(c.bytes);
        EXPECT_EQ(info.error.substr(0, std::strlen(c.error)), c.error);
        EXPECT_EQ(info.ok(), *c.error == 0) << info.error;
    }
    // A renderer whose textures hold 16384.
    setPictureSizeLimit(16384);
    EXPECT_TRUE(parseImageHeader(pngClaiming(10000, 16384)).ok());
    EXPECT_EQ(parseImageHeader(pngClaiming(30000, 30000)).error,
              "PNG is 30000 x 30000 pixels, larger than the 16384 x 16384 a texture can hold");
}

TEST_F(HugePictures, ASpriteOfOneIsThePlaceholderWithALogLine) {
    fs::path dir = fs::path(::testing::TempDir()) / "tavenor-huge-picture";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "huge.png", std::ios::binary) << pngClaiming(30000, 30000);
    files().setRoot(dir.string());
    auto sprite = Sprite::create("huge.png");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("picture \"huge.png\""), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("larger than the 8192 x 8192"), std::string::npos) << log[0];
    EXPECT_TRUE(drawn(*sprite).images.at(0).placeholder);
    fs::remove_all(dir);
}

// The check reads the header and the last bytes only: a sparse 64 GiB file costs nothing
// (reading it whole would exhaust memory).
TEST_F(HugePictures, TheHeaderCheckReadsOnlyWhatItNeeds) {
    fs::path file = fs::path(::testing::TempDir()) / "tavenor-sparse.png";
    std::string png = pngClaiming(8, 4);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << png.substr(0, 33);
    }
    const std::uintmax_t size = std::uintmax_t{64} << 30;
    fs::resize_file(file, size);
    {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(size - 12));
        out << png.substr(33);
    }
    auto info = imageInfo(file.string());
    EXPECT_TRUE(info->ok()) << info->error;
    EXPECT_EQ(info->width, 8);
    EXPECT_EQ(info->height, 4);
    fs::remove(file);
}

class AtlasNumbers : public restest::ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        dir = fs::path(::testing::TempDir()) / "tavenor-atlas-numbers";
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(kFixtures / "atlas.png", dir / "atlas.png");
        files().setRoot(dir.string());
    }
    void TearDown() override {
        ResourceTest::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(AtlasNumbers, MustBeFiniteAndInRange) {
    const Edit cases[] = {
        {"{{0,0},{16,16}}", "{{nan,nan},{nan,nan}}",
         "frame \"a.png\": frame \"{{nan,nan},{nan,nan}}\" is not \"{{x,y},{w,h}}\""},
        {"{{0,0},{16,16}}", "{{0,0},{inf,16}}", "is not \"{{x,y},{w,h}}\""},
        {"{{0,0},{16,16}}", "{{0,0},{16,16}", "is not \"{{x,y},{w,h}}\""},
        {"{32,32}", "{1e30,32}", "metadata size is not \"{w,h}\""},
        {"{32,32}", "{nan,nan}", "metadata size is not \"{w,h}\""},
        {"{32,32}", "{32.5,32}", "metadata size 32.5x32 differs from texture"},
        {"<string>{0,0}</string>", "<string>{nan,0}</string>",
         "frame \"a.png\": offset is not \"{x,y}\""},
        {"<string>{16,16}</string>", "<string>{1e39,16}</string>",
         "frame \"a.png\": sourceSize is not \"{w,h}\""},
    };
    const std::string good = readFixture("atlas.plist");
    for (const Edit& e : cases) {
        std::ofstream(dir / "atlas.plist") << edited(good, e);
        auto parsed = SpriteFrameCache::parse("atlas.plist");
        EXPECT_NE(parsed.error.find(e.fault), std::string::npos) << e.to << ": " << parsed.error;
        EXPECT_TRUE(parsed.frames.empty()) << e.to;
    }
    std::ofstream(dir / "atlas.plist") << good;
    EXPECT_EQ(SpriteFrameCache::parse("atlas.plist").error, "");
}

// A resource root with real pictures just outside it, in secret/.
class EscapingNames : public restest::ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // Two tests share this fixture and may run at once.
        dir = fs::path(::testing::TempDir()) /
              ("tavenor-escaping-names-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "root" / "fonts");
        fs::create_directories(dir / "secret");
        for (const char* f : {"pic_8x4.png", "font.png", "atlas.png", "atlas.plist"}) {
            fs::copy_file(kFixtures / f, dir / "secret" / f);
        }
        fs::copy_file(kFixtures / "pic_8x4.png", dir / "root" / "inside.png");
        put("rel.csb", csbWithImage("\"../secret/pic_8x4.png\""));
        put("abs.csb", csbWithImage("\"" + (dir / "secret" / "pic_8x4.png").string() + "\""));
        put("atlas.csb",
            csbWithImage("{\"atlas\": \"../secret/atlas.plist\", \"frame\": \"a.png\"}"));
        put("fine.csb", csbWithImage("\"fonts/../inside.png\""));
        put("fonts/page.fnt", fontWithPage("../../secret/font.png"));
        put("abspage.fnt", fontWithPage((dir / "secret" / "font.png").string()));
        std::string plist = readFixture("atlas.plist");
        plist.replace(plist.find("<string>atlas.png"), 17, "<string>../secret/atlas.png");
        put("texture.plist", plist);
        files().setRoot((dir / "root").string());
    }
    void TearDown() override {
        ResourceTest::TearDown();
        fs::remove_all(dir);
    }

    static std::string csbWithImage(const std::string& image) {
        return "{\"format\":\"tavenor-csb\",\"version\":1,\"root\":{\"name\":\"root\","
               "\"type\":\"Sprite\",\"image\":" +
               image +
               ",\"x\":0,\"y\":0,\"anchor\":[0.5,0.5],\"scale\":[1,1],\"rotation\":0,\"z\":0,"
               "\"visible\":true,\"children\":[]},\"timeline\":{\"fps\":60,\"duration\":1,"
               "\"animations\":[],\"tracks\":[]}}";
    }
    static std::string fontWithPage(const std::string& page) {
        std::string font = readFixture("font.fnt");
        font.replace(font.find("\"font.png\""), 10, "\"" + page + "\"");
        return font;
    }
    void put(const std::string& name, const std::string& text) {
        std::ofstream(dir / "root" / name) << text;
    }

    fs::path dir;
};

struct EscapeCase {
    const char* what;
    std::function<NodePtr()> make;
    const char* fault;  // part of the one log line
};

TEST_F(EscapingNames, AreRefusedWithALogLineAndThePlaceholder) {
    std::string secret = (dir / "secret").string();
    const EscapeCase cases[] = {
        {"csb image", [] { return EditorNode::create("rel.csb"); },
         "picture \"../secret/pic_8x4.png\": the name leads outside the resource root"},
        {"csb absolute image", [] { return EditorNode::create("abs.csb"); },
         "pic_8x4.png\": the name leads outside the resource root"},
        {"csb atlas", [] { return EditorNode::create("atlas.csb"); },
         "atlas \"../secret/atlas.plist\": the name leads outside the resource root"},
        {"fnt page", [] { return BMLabel::create("AB", "fonts/page.fnt"); },
         "page picture \"../../secret/font.png\" leads outside the resource tree"},
        {"fnt absolute page", [] { return BMLabel::create("AB", "abspage.fnt"); },
         "font.png\" leads outside the resource tree"},
        {"plist texture",
         [] { return Sprite::createWithSpriteFrameName("a.png"); },  // after the list below
         "texture \"../secret/atlas.png\" leads outside the resource tree"},
        {"code name", [] { return Sprite::create("../secret/pic_8x4.png"); },
         "the name leads outside the resource root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearResourceCaches();
        log.clear();
        if (std::string(c.what) == "plist texture") {
            EXPECT_FALSE(spriteFrames().addSpriteFramesWithFile("texture.plist"));
        }
        NodePtr node = c.make();
        ASSERT_NE(node, nullptr);
        ASSERT_GE(log.size(), 1u);
        EXPECT_NE(log[0].find(c.fault), std::string::npos) << log[0];
        auto r = drawn(*node);
        ASSERT_EQ(r.images.size(), 1u);
        EXPECT_TRUE(r.images[0].placeholder);
    }
}

TEST_F(EscapingNames, ANameThatStaysInsideStillLoads) {
    auto node = EditorNode::create("fine.csb");
    EXPECT_TRUE(log.empty()) << log[0];
    auto r = drawn(*node);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_FALSE(r.images[0].placeholder);
    EXPECT_EQ(r.images[0].file, files().fullPathFor("inside.png"));
}

}  // namespace
