// SPDX-License-Identifier: MIT
// The Android launcher's icons as committed in android/res: what assetgen draws now, at the
// size of each density, and the adaptive icon's scene inside the part no launcher mask cuts.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Icon.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRes = TAVENOR_ANDROID_RES_DIR;

struct Density {
    const char* name;
    int legacyPx;  // 48 dp
    int layerPx;   // 108 dp
};
constexpr Density kDensities[] = {{"mdpi", 48, 108},
                                  {"hdpi", 72, 162},
                                  {"xhdpi", 96, 216},
                                  {"xxhdpi", 144, 324},
                                  {"xxxhdpi", 192, 432}};
constexpr const char* kPictures[] = {"ic_launcher", "ic_launcher_background",
                                     "ic_launcher_foreground"};

std::string bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct Png {
    explicit Png(const fs::path& p) : s(cairo_image_surface_create_from_png(p.c_str())) {}
    ~Png() { cairo_surface_destroy(s); }
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s); }
    int height() const { return cairo_image_surface_get_height(s); }
    int alpha(int x, int y) const {
        const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
    }
    cairo_surface_t* s;
};

fs::path picture(const fs::path& res, const Density& d, const char* name) {
    return res / (std::string("mipmap-") + d.name) / (std::string(name) + ".png");
}

TEST(AndroidIcons, CommittedPicturesAreWhatAssetgenDraws) {
    const fs::path fresh =
        fs::temp_directory_path() / ("android-icons-" + std::to_string(::getpid()));
    fs::remove_all(fresh);
    ASSERT_TRUE(assetgen::writeAndroidIcons(fresh.string()));
    for (const Density& d : kDensities) {
        for (const char* name : kPictures) {
            SCOPED_TRACE(picture(kRes, d, name).string());
            ASSERT_TRUE(fs::exists(picture(kRes, d, name)));
            EXPECT_TRUE(bytes(picture(kRes, d, name)) == bytes(picture(fresh, d, name)))
                << "run assetgen --android-icons android/res";
        }
    }
    fs::remove_all(fresh);
}

TEST(AndroidIcons, EachDensityHasItsSizes) {
    for (const Density& d : kDensities) {
        for (const char* name : kPictures) {
            SCOPED_TRACE(picture(kRes, d, name).string());
            Png png(picture(kRes, d, name));
            ASSERT_TRUE(png.ok());
            const int px = std::string(name) == "ic_launcher" ? d.legacyPx : d.layerPx;
            EXPECT_EQ(png.width(), px);
            EXPECT_EQ(png.height(), px);
        }
    }
}

// A launcher masks the 108 dp layers to its own shape; only a 66 dp circle in the middle is
// shown by every mask. The foreground draws nothing outside it, and the background leaves no
// hole the foreground's transparency would show.
TEST(AndroidIcons, AdaptiveLayersFitEveryMask) {
    for (const Density& d : kDensities) {
        SCOPED_TRACE(d.name);
        Png fg(picture(kRes, d, "ic_launcher_foreground"));
        Png bg(picture(kRes, d, "ic_launcher_background"));
        ASSERT_TRUE(fg.ok() && bg.ok());
        const double centre = d.layerPx / 2.0, safe = d.layerPx * 33.0 / 108.0;
        int outside = 0, drawn = 0, holes = 0;
        for (int y = 0; y < d.layerPx; ++y) {
            for (int x = 0; x < d.layerPx; ++x) {
                const double r = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                if (fg.alpha(x, y) > 0) {
                    ++drawn;
                    outside += r > safe;
                }
                holes += bg.alpha(x, y) < 255;
            }
        }
        EXPECT_EQ(outside, 0);
        // The scene covers about a third of that circle; half its size would cover a twelfth.
        EXPECT_GT(drawn, M_PI * safe * safe / 4) << "the foreground is nearly empty";
        EXPECT_EQ(holes, 0);
    }
}

}  // namespace
