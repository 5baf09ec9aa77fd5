// SPDX-License-Identifier: MIT
// Which atlas page a picture lands on decides how many draw calls its screen takes: the
// pictures a screen asks for together stay on one page, even where older pages have room.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/sdl/PngFiles.h"
#include "engine/res/Picture.h"
#include "tests/render/GLTest.h"

namespace render_test {
namespace {

class AtlasPageTest : public GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        prefetchNamedPictures();
    }
    // A see-through picture of its own colours (never one colour, so never a spot).
    static std::string writePicture(const std::string& name, int side, int seed) {
        std::vector<std::uint8_t> px(static_cast<size_t>(side) * side * 4);
        for (size_t p = 0; p < px.size(); p += 4) {
            px[p] = static_cast<std::uint8_t>(p / 4 % side);
            px[p + 1] = static_cast<std::uint8_t>(40 * seed);
            px[p + 3] = 200;
        }
        std::string error;
        EXPECT_TRUE(engine::writePng(sFixtures + "/" + name, side, side, px, error)) << error;
        return name;
    }
    static engine::Sprite* add(engine::Scene& scene, const std::string& file, float x, float y) {
        auto s = engine::Sprite::create(file);
        s->setPosition(x, y);
        scene.addChild(s);
        return s.get();
    }
};

// Four quarters fill a page but for a strip along two sides; a fifth needs a page of its
// own. The small pictures asked for with it fit the first page's strip too, and there they
// would part from it: drawn over it, each would take a call of its own.
TEST_F(AtlasPageTest, PicturesAskedForTogetherShareTheirPage) {
    const int side = renderer().textures().pageSize() / 2 - 40;
    std::vector<std::string> quarters;
    for (int i = 0; i < 4; ++i) {
        quarters.push_back(writePicture("quarter_page_" + std::to_string(i) + ".png", side, i));
    }
    const std::string fifth = writePicture("quarter_page_4.png", side, 4);
    const std::string badge = writePicture("badge.png", 24, 5);
    const std::string mark = writePicture("mark.png", 24, 6);

    auto scene = engine::Scene::create();
    for (int i = 0; i < 4; ++i) {
        add(*scene, quarters[i], 300 + 200 * i, 360);
    }
    engine::director().runWithScene(scene);
    drawFrames(2);
    ASSERT_EQ(renderer().textures().pictureTextures(), 1) << "the quarters fill one page";

    // A picture of a panel with badges over it, asked for in one go.
    for (const auto& f : {fifth, badge, mark}) {
        engine::loadPicture(f);
    }
    renderer().textures().waitForDecodes();
    drawFrames(1);
    ASSERT_NE(placed(fifth), nullptr);
    ASSERT_NE(placed(badge), nullptr);
    ASSERT_NE(placed(mark), nullptr);
    ASSERT_NE(placed(fifth)->texture, placed(quarters[0])->texture);
    EXPECT_EQ(placed(badge)->texture, placed(fifth)->texture);
    EXPECT_EQ(placed(mark)->texture, placed(fifth)->texture);

    // The quarters in one call, the panel and its badges in another.
    add(*scene, fifth, 640, 300);
    add(*scene, badge, 600, 300);
    add(*scene, fifth, 700, 320);
    add(*scene, mark, 660, 320);
    drawFrames(1);
    EXPECT_EQ(renderer().lastFrame().drawCalls, 2);
}

}  // namespace
}  // namespace render_test
