// SPDX-License-Identifier: MIT
// Picture sizes from PNG and JPEG headers.
#include "engine/res/ImageInfo.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;

namespace {

struct SizeCase {
    const char* file;
    int width, height;
};

class PictureSizes : public restest::ResourceTest,
                     public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PictureSizes, ReadFromTheHeader) {
    const SizeCase& c = GetParam();
    std::string path = files().fullPathFor(c.file);
    ASSERT_FALSE(path.empty());
    auto info = imageInfo(path);
    EXPECT_TRUE(info->ok()) << info->error;
    EXPECT_EQ(info->width, c.width);
    EXPECT_EQ(info->height, c.height);
    EXPECT_EQ(info->path, path);
    EXPECT_EQ(imageInfo(path), info);  // kept by path
}

INSTANTIATE_TEST_SUITE_P(Files, PictureSizes,
                         ::testing::Values(SizeCase{"pic_8x4.png", 8, 4},
                                           SizeCase{"sub/beside.png", 16, 16},
                                           SizeCase{"photo.jpg", 40, 30},  // progressive
                                           SizeCase{"baseline.jpg", 33, 17}));

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) {
        s.push_back(static_cast<char>(b));
    }
    return s;
}

TEST(JpegHeader, SkipsFillBytesAndMarkersWithoutLength) {
    // SOI, a fill byte, RST0 (no length), an APP1 of 4 bytes, then SOF1 of 300 x 2 and EOI.
    std::string b =
        bytes({0xFF, 0xD8, 0xFF, 0xFF, 0xD0, 0xFF, 0xE1, 0x00, 0x04, 0xAA, 0xBB, 0xFF, 0xC1,
               0x00, 0x0B, 0x08, 0x00, 0x02, 0x01, 0x2C, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9});
    ImageInfo info = parseImageHeader(b);
    EXPECT_TRUE(info.ok()) << info.error;
    EXPECT_EQ(info.width, 300);
    EXPECT_EQ(info.height, 2);
}

TEST(JpegHeader, HuffmanTableIsNotAFrameHeader) {
    // DHT (C4) sits in the SOF range; image data starts before any real SOF.
    std::string b = bytes({0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF,
                           0xDA, 0x00, 0x02, 0xFF, 0xD9});
    ImageInfo info = parseImageHeader(b);
    EXPECT_FALSE(info.ok());
    EXPECT_EQ(info.error, "JPEG has no frame header (SOF) before its image data");
}

TEST(ImageHeader, Faults) {
    EXPECT_EQ(parseImageHeader("").error, "empty file, not a picture");
    EXPECT_EQ(parseImageHeader("GIF89a....").error, "not a PNG or JPEG picture");
    EXPECT_EQ(parseImageHeader(bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00})).error,
              "truncated JPEG: no frame header (SOF) found");
    // A JPEG stream that is not at a marker where one must be.
    EXPECT_EQ(parseImageHeader(
                  bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0xAA, 0xBB, 0x12, 0x34, 0x56, 0x78}))
                  .error,
              "damaged JPEG: expected a marker at byte 8");
}

}  // namespace
