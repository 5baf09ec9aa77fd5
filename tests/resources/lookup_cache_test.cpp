// SPDX-License-Identifier: MIT
// Name lookups and pictures are kept by name; they follow changes of the root, the search
// paths and explicit forgetting, and nothing else.
#include <filesystem>

#include "engine/nodes/Sprite.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class LookupCacheTest : public restest::ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        dir =
            fs::temp_directory_path() /
            ("tavenor_lookup_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
    }
    void TearDown() override {
        ResourceTest::TearDown();
        fs::remove_all(dir);
    }
    void put(const fs::path& to, const char* fixture) {
        fs::copy_file(fs::path(TAVENOR_SOURCE_DIR "/tests/resources/fixtures") / fixture, to,
                      fs::copy_options::overwrite_existing);
    }
    fs::path dir;
};

TEST_F(LookupCacheTest, HitsAndMissesAreKeptUntilForgotten) {
    files().setRoot((dir / "a").string());
    put(dir / "a" / "here.png", "pic_8x4.png");
    std::string here = files().fullPathFor("here.png");
    EXPECT_EQ(here, (dir / "a" / "here.png").string());
    EXPECT_EQ(files().fullPathFor("late.png"), "");

    fs::remove(dir / "a" / "here.png");
    put(dir / "a" / "late.png", "pic_8x4.png");
    EXPECT_EQ(files().fullPathFor("here.png"), here);  // kept
    EXPECT_EQ(files().fullPathFor("late.png"), "");    // the miss is kept too
    EXPECT_EQ(files().searchFor("here.png"), "");      // the file system says otherwise

    files().forgetLookups();
    EXPECT_EQ(files().fullPathFor("here.png"), "");
    EXPECT_EQ(files().fullPathFor("late.png"), (dir / "a" / "late.png").string());
}

TEST_F(LookupCacheTest, RootAndSearchPathChangesAreSeen) {
    put(dir / "a" / "p.png", "pic_8x4.png");
    put(dir / "b" / "p.png", "pic_4x4.png");
    files().setRoot((dir / "a").string());
    EXPECT_EQ(files().fullPathFor("p.png"), (dir / "a" / "p.png").string());
    files().setRoot(dir.string());
    EXPECT_EQ(files().fullPathFor("p.png"), "");
    files().addSearchPath("b");
    EXPECT_EQ(files().fullPathFor("p.png"), (dir / "b" / "p.png").string());
    files().clearSearchPaths();
    EXPECT_EQ(files().fullPathFor("p.png"), "");
}

TEST_F(LookupCacheTest, PicturesFollowTheLookups) {
    put(dir / "a" / "p.png", "pic_8x4.png");
    put(dir / "b" / "p.png", "pic_4x4.png");
    files().setRoot((dir / "a").string());
    EXPECT_EQ(Sprite::create("p.png")->getContentSize(), Size(8, 4));
    files().setRoot((dir / "b").string());
    EXPECT_EQ(Sprite::create("p.png")->getContentSize(), Size(4, 4));

    // A file replaced while running is seen once the resource caches are emptied.
    put(dir / "b" / "p.png", "pic_8x4.png");
    EXPECT_EQ(Sprite::create("p.png")->getContentSize(), Size(4, 4));
    clearResourceCaches();
    EXPECT_EQ(Sprite::create("p.png")->getContentSize(), Size(8, 4));

    // A missing picture stays the placeholder, reported once, until it appears.
    EXPECT_TRUE(Sprite::create("gone.png")->getPicture().isPlaceholder());
    EXPECT_TRUE(Sprite::create("gone.png")->getPicture().isPlaceholder());
    EXPECT_EQ(log.size(), 1u);
    put(dir / "b" / "gone.png", "pic_4x4.png");
    files().forgetLookups();
    EXPECT_FALSE(Sprite::create("gone.png")->getPicture().isPlaceholder());
}

}  // namespace
