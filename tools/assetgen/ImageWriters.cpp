// SPDX-License-Identifier: MIT
#include "ImageWriters.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace assetgen {

bool writePng(const std::string& path, Canvas& c) {
    std::vector<uint8_t> px = c.rgba();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, c.width(), c.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < c.height(); ++y)
        png_write_row(png, &px[static_cast<size_t>(y) * c.width() * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

bool writeJpeg(const std::string& path, Canvas& c, int quality) {
    std::vector<uint8_t> px = c.rgba();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = c.width();
    cinfo.image_height = c.height();
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(c.width()) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t* src = &px[static_cast<size_t>(cinfo.next_scanline) * c.width() * 4];
        // The splash is opaque; flatten any stray alpha onto black.
        for (int x = 0; x < c.width(); ++x)
            for (int k = 0; k < 3; ++k)
                row[x * 3 + k] = src[x * 4 + k] * src[x * 4 + 3] / 255;
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

}  // namespace assetgen
