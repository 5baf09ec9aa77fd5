// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameApplication.h"
#include "engine/base/Random.h"
#include "engine/input/AndroidKeys.h"
#include "engine/res/FileUtils.h"
#include "engine/view/GLView.h"

namespace {

struct CropCase {
    float frameW, frameH;
    float visibleW, visibleH;
    float originX, originY;
};

class NoBorderTest : public ::testing::TestWithParam<CropCase> {};

TEST_P(NoBorderTest, CoversTheFrameAndCropsTheOverflow) {
    const auto& c = GetParam();
    engine::GLView view("Tavenor", {c.frameW, c.frameH});
    view.setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(view.getVisibleSize().width, c.visibleW);
    EXPECT_FLOAT_EQ(view.getVisibleSize().height, c.visibleH);
    EXPECT_FLOAT_EQ(view.getVisibleOrigin().x, c.originX);
    EXPECT_FLOAT_EQ(view.getVisibleOrigin().y, c.originY);
    engine::Rect vp = view.getViewportRect();
    // The scaled design area covers the frame on both axes.
    EXPECT_LE(vp.origin.x, 0);
    EXPECT_LE(vp.origin.y, 0);
    EXPECT_GE(vp.origin.x + vp.size.width, c.frameW - 1e-3);
    EXPECT_GE(vp.origin.y + vp.size.height, c.frameH - 1e-3);
    EXPECT_FLOAT_EQ(vp.size.width / vp.size.height, 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(app::contentScaleFor({c.frameW, c.frameH}), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Frames, NoBorderTest,
                         ::testing::Values(CropCase{1280, 720, 1280, 720, 0, 0},
                                           CropCase{1920, 1080, 1280, 720, 0, 0},
                                           // wider than 16:9: top and bottom are cut
                                           CropCase{2560, 1080, 1280, 540, 0, 90},
                                           // narrower: left and right are cut
                                           CropCase{1024, 768, 960, 720, 160, 0}));

TEST(ContentScale, IsOneForEveryFrameSize) {
    for (float h : {240.0f, 719.0f, 720.0f, 721.0f, 1080.0f, 2160.0f}) {
        for (float w : {320.0f, 1280.0f, 1920.0f, 3840.0f}) {
            EXPECT_FLOAT_EQ(app::contentScaleFor({w, h}), 1.0f) << w << "x" << h;
        }
    }
}

TEST(AndroidKeys, TenEntriesAndNothingElse) {
    const std::pair<int, int> table[] = {{4, 6},    {82, 18},  {19, 161},  {20, 162}, {21, 159},
                                         {22, 160}, {66, 164}, {126, 165}, {23, 163}, {8, 77}};
    for (auto [android, delivered] : table) {
        EXPECT_EQ(engine::translateAndroidKey(android), delivered) << android;
    }
    EXPECT_EQ(std::size(engine::kAndroidKeyTable), 10u);
    for (int unlisted : {0, 7, 9, 24, 25, 62, 67, 85, 111, 127}) {
        EXPECT_EQ(engine::translateAndroidKey(unlisted), std::nullopt) << unlisted;
    }
}

TEST(SearchPaths, RootFirstThenFoldersInOrder) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(::testing::TempDir()) / "tavenor-search";
    fs::remove_all(root);
    auto put = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    };
    put("both.png", "root");
    put("gamescene/both.png", "gamescene");
    put("gamescene/two.png", "gamescene");
    put("ralen/two.png", "ralen");
    put("ralen/texiao/only.png", "texiao");
    auto& files = engine::files();
    files.setRoot(root.string());
    files.clearSearchPaths();
    for (const char* folder : app::kSearchPaths) {
        files.addSearchPath(folder);
    }
    EXPECT_EQ(files.readFile("both.png"), "root");
    EXPECT_EQ(files.readFile("two.png"), "gamescene");
    EXPECT_EQ(files.readFile("only.png"), "texiao");
    EXPECT_EQ(files.readFile("missing.png"), std::nullopt);
    EXPECT_EQ(files.fullPathFor("missing.png"), "");
    files.clearSearchPaths();
    fs::remove_all(root);
}

TEST(SearchPaths, StartUpListsTheSixteenFoldersInOrder) {
    const std::vector<std::string> expected = {"startscene",   "gamescene",    "B",
                                               "ralen",        "kivo",         "dostra",
                                               "maruk",        "pelna",        "travo",
                                               "ralen/texiao", "kivo/texiao",  "dostra/texiao",
                                               "maruk/texiao", "pelna/texiao", "travo/texiao",
                                               "gameloadlayer"};
    EXPECT_EQ(std::vector<std::string>(std::begin(app::kSearchPaths), std::end(app::kSearchPaths)),
              expected);
}

TEST(Random, SeededDrawsRepeat) {
    engine::seedRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(engine::randomInt(0, 1279));
    }
    engine::seedRandom(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(engine::randomInt(0, 1279), first[i]);
    }
    // Closed ranges: both ends come up.
    bool low = false, high = false;
    for (int i = 0; i < 1000; ++i) {
        int v = engine::randomInt(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        low |= v == 1;
        high |= v == 3;
    }
    EXPECT_TRUE(low && high);
}

}  // namespace
