// SPDX-License-Identifier: MIT
// Resources read through the platform from the package's assets, as on a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Backends.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/stb/StbPictures.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ImageInfo.h"
#include "engine/res/ResourceLog.h"
#include "hosts/android/AndroidAudio.h"
#include "hosts/android/AndroidPlatform.h"
#include "hosts/headless/Session.h"
#include "tests/android/AssetSources.h"

namespace {

namespace fs = std::filesystem;
using android_test::FakePlayer;
using android_test::FolderAssets;

const std::string kAssets = std::string(TAVENOR_SOURCE_DIR) + "/assets";

TEST(AssetName, ResolvedPathsBecomeNamesInsideThePackage) {
    using android_host::assetName;
    EXPECT_EQ(assetName("./bg.mp3"), "bg.mp3");
    EXPECT_EQ(assetName("startscene/title.png"), "startscene/title.png");
    EXPECT_EQ(assetName("./startscene/../B/x.png"), "B/x.png");
    EXPECT_EQ(assetName("a//b.png"), "a/b.png");
    EXPECT_EQ(assetName("/etc/passwd"), "");
    EXPECT_EQ(assetName("../outside.png"), "");
    EXPECT_EQ(assetName("a/../../outside.png"), "");
    EXPECT_EQ(assetName("."), "");
    EXPECT_EQ(assetName(""), "");
}

// Every resource the game touches arrives by asset name; files on disk are out of reach.
class AssetPlatform : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::clearResourceCaches();
        engine::setLogSink(
            [this](engine::LogLevel level, std::string_view tag, std::string_view line) {
                if (level == engine::LogLevel::Error && tag == "res") {
                    errors.emplace_back(line);
                }
            });
        backends.platform = std::make_unique<android_host::AndroidPlatform>(
            std::make_unique<FolderAssets>(kAssets, &asked));
        engine::files().setRoot(".");
        engine::files().clearSearchPaths();
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        engine::clearResourceCaches();
        engine::files().clearSearchPaths();
        engine::files().setRoot(".");
    }

    std::vector<std::string> asked;
    std::vector<std::string> errors;
    FakePlayer::Log music;
    engine::Backends backends;
};

TEST_F(AssetPlatform, SearchPathsResolveAmongTheAssets) {
    engine::files().addSearchPath("startscene");
    std::string path = engine::files().fullPathFor("db_sp.jpg");
    EXPECT_EQ(android_host::assetName(path), "startscene/db_sp.jpg");
    auto bytes = engine::files().readFile("db_sp.jpg");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), fs::file_size(kAssets + "/startscene/db_sp.jpg"));
    auto info = engine::imageInfo(path);
    EXPECT_TRUE(info->ok()) << info->error;
    EXPECT_GT(info->width, 0);
    // A real file outside the package is not a resource.
    EXPECT_EQ(engine::files().fullPathFor("/etc/hostname"), "");
    EXPECT_EQ(engine::files().fullPathFor("../assets/bg.mp3"), "");
    EXPECT_FALSE(engine::files().readFile("missing.png"));
}

TEST_F(AssetPlatform, MusicPlaysTheAssetAndAMissingOneIsReported) {
    backends.audio =
        std::make_unique<android_host::AndroidAudio>(std::make_unique<FakePlayer>(music));
    engine::audio().playBackgroundMusic("bg.mp3", true);
    EXPECT_EQ(music.played, std::vector<std::string>{"bg.mp3"});
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(engine::audio().isBackgroundMusicPlaying());
    EXPECT_EQ(engine::audio().backgroundMusic(), "bg.mp3");
    engine::audio().stopBackgroundMusic();
    EXPECT_FALSE(engine::audio().isBackgroundMusicPlaying());
    engine::audio().playBackgroundMusic("nothere.mp3", false);
    EXPECT_EQ(music.played.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nothere.mp3"), std::string::npos) << errors[0];
}

// A battle, four seconds in, built entirely from assets read by name: every picture
// header, editor file and bitmap font.
TEST_F(AssetPlatform, ABattleBuildsFromTheAssetsAlone) {
    host::Options options;
    options.assets = ".";
    options.scene = "battle";
    options.store = (fs::temp_directory_path() /
                     ("tavenor-assets-" +
                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".db"))
                        .string();
    options.seed = 7;
    {
        host::Session session;
        ASSERT_TRUE(session.start(options)) << session.error();
        for (int i = 0; i < 4 * 60; ++i) {
            session.runFrame();
        }
        EXPECT_EQ(engine::director().getRunningScene()->className(), std::string("GameScene"));
        session.finish();
    }
    fs::remove(options.store);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* ext : {".csb", ".png", ".fnt"}) {
        EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [ext](const std::string& n) {
            return n.size() > 4 && n.compare(n.size() - 4, 4, ext) == 0;
        })) << ext;
    }
}

// stb_image gives the very pixels SDL_image gives, on every PNG the game ships; the one
// JPEG within a small rounding difference of the two decoders' colour conversions.
TEST(StbPictures, DecodeLikeTheDesktop) {
    int pictures = 0;
    for (const auto& e : fs::recursive_directory_iterator(kAssets)) {
        std::string ext = e.path().extension().string();
        if (ext != ".png" && ext != ".jpg") {
            continue;
        }
        auto bytes = engine::FilePlatform().readResource(e.path().string());
        ASSERT_TRUE(bytes);
        engine::Bitmap stb, sdl;
        std::string error;
        ASSERT_TRUE(engine::decodeWithStb(*bytes, stb, error)) << e.path() << ": " << error;
        ASSERT_TRUE(engine::decodeWithSdl(*bytes, sdl, error)) << e.path() << ": " << error;
        ASSERT_EQ(stb.width, sdl.width) << e.path();
        ASSERT_EQ(stb.height, sdl.height) << e.path();
        EXPECT_EQ(stb.opaque, sdl.opaque) << e.path();
        int worst = 0;
        for (size_t i = 0; i < stb.rgba.size(); ++i) {
            worst = std::max(worst, std::abs(stb.rgba[i] - sdl.rgba[i]));
        }
        EXPECT_LE(worst, ext == ".png" ? 0 : 4) << e.path();  // the JPEG: 3 measured
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
}

TEST(StbPictures, DamagedBytesFailWithAReason) {
    engine::Bitmap out;
    std::string error;
    EXPECT_FALSE(engine::decodeWithStb("", out, error));
    EXPECT_FALSE(error.empty());
    std::string cut = *engine::FilePlatform().readResource(kAssets + "/startscene/db_sp.jpg");
    cut.resize(40);
    error.clear();
    EXPECT_FALSE(engine::decodeWithStb(cut, out, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
