// SPDX-License-Identifier: MIT
// A two-button box on a plain parent: what it adds and where, where its frame moves, what
// each cursor and blink phase paints, and what removing it leaves.
#include <string>

#include "battle/BattleFixture.h"
#include "common/TwoButtonBox.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

namespace {

constexpr engine::Size kScreen{1280, 720};

// Every [cursor][blink] phase paints a set of its own, so a mixed-up index shows.
constexpr box::BoxLook kLook = {
    7,
    "Dim",
    "Picture",
    "exitbox_0_1.png",
    {-155, 10},
    {"Left", "Right"},
    {{-45, -130}, {115, -120}},
    "Frame",
    false,
    {0, 0},
    {{{"continuebtn.png", "exitbtn.png", "exitcase.png"},
      {"continuebtn_1.png", "exitbtn.png", "exitcase_1.png"}},
     {{"againbtn.png", "exitbtn_1.png", "exitcase.png"},
      {"againbtn_1.png", "exitbtn_2.png", "exitcase_1.png"}}},
};

class TwoButtonBoxTest : public battle_test::BattleTest {
  protected:
    std::string picture(const char* name) const {
        auto* s = parent->getChild<engine::Sprite>(name);
        return s ? std::string(s->getImageName()) : "";
    }
    void expectAt(const char* name, float x, float y) const {
        const engine::Node* n = parent->getChildByName(name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_FLOAT_EQ(n->getPositionX(), x) << name;
        EXPECT_FLOAT_EQ(n->getPositionY(), y) << name;
        EXPECT_EQ(n->getLocalZOrder(), kLook.z) << name;
    }
    std::shared_ptr<engine::Node> parent = engine::Node::create();
};

TEST_F(TwoButtonBoxTest, BuildsEachPartFromTheMiddleWithTheFrameOnTheSelectedButton) {
    const box::TwoButtonBox box(kLook);
    for (int cursor : {0, 1}) {
        SCOPED_TRACE(cursor);
        parent = engine::Node::create();
        box.addBack(*parent, kScreen);
        box.addFront(*parent, kScreen, cursor);
        ASSERT_EQ(parent->getChildren().size(), 5u);
        expectAt("Dim", 640, 360);
        EXPECT_EQ(picture("Dim"), "translucent.png");
        expectAt("Picture", 485, 370);
        EXPECT_EQ(picture("Picture"), "exitbox_0_1.png");
        expectAt("Left", 595, 230);
        expectAt("Right", 755, 240);
        EXPECT_EQ(picture("Left"), "continuebtn.png");
        EXPECT_EQ(picture("Right"), "exitbtn.png");
        expectAt("Frame", cursor ? 755 : 595, cursor ? 240 : 230);
        EXPECT_EQ(picture("Frame"), "exitcase.png");
    }
}

TEST_F(TwoButtonBoxTest, ABackWithItsOwnPictureAndNoDim) {
    box::BoxLook look = kLook;
    look.dimName = nullptr;
    look.pictureName = nullptr;
    const box::TwoButtonBox box(look);
    engine::Sprite* back = box.addBack(*parent, kScreen, "exitbox_1_1.png");
    ASSERT_EQ(parent->getChildren().size(), 1u);
    EXPECT_EQ(parent->getChildren()[0].get(), back);
    EXPECT_EQ(back->getImageName(), "exitbox_1_1.png");
    EXPECT_EQ(back->getName(), "");
}

TEST_F(TwoButtonBoxTest, TheFrameMovesToTheButtonOrToTheFixedX) {
    box::BoxLook fixed = kLook;
    fixed.frameXFixed = true;
    fixed.fixedFrameX[0] = 100;
    fixed.fixedFrameX[1] = 1100;
    struct Case {
        const box::BoxLook& look;
        float x[2];
    };
    for (const Case& c : {Case{kLook, {595, 755}}, Case{fixed, {100, 1100}}}) {
        parent = engine::Node::create();
        const box::TwoButtonBox box(c.look);
        box.addFront(*parent, kScreen, 0);
        for (int cursor : {1, 0}) {
            box.moveFrame(*parent, kScreen, cursor);
            EXPECT_FLOAT_EQ(parent->getChildByName("Frame")->getPositionX(), c.x[cursor]) << cursor;
            EXPECT_FLOAT_EQ(parent->getChildByName("Frame")->getPositionY(), 230) << cursor;
        }
    }
}

TEST_F(TwoButtonBoxTest, PaintShowsTheLookOfTheCursorAndTheBlink) {
    const box::TwoButtonBox box(kLook);
    box.addBack(*parent, kScreen);
    box.addFront(*parent, kScreen, 0);
    for (int cursor : {0, 1}) {
        for (int blink : {0, 1}) {
            box.paint(*parent, cursor, blink);
            const box::ButtonLook& look = kLook.looks[cursor][blink];
            EXPECT_EQ(picture("Left"), look.left) << cursor << blink;
            EXPECT_EQ(picture("Right"), look.right) << cursor << blink;
            EXPECT_EQ(picture("Frame"), look.frame) << cursor << blink;
        }
    }
    EXPECT_EQ(picture("Picture"), "exitbox_0_1.png");
}

// Buttons drawn on the picture have nothing to blink, and a box that is not there is not
// painted: the parent keeps what it shows.
TEST_F(TwoButtonBoxTest, PaintLeavesABoxWithoutButtonsOrNotShown) {
    box::BoxLook drawn = kLook;
    drawn.buttonNames[0] = drawn.buttonNames[1] = nullptr;
    box::TwoButtonBox(drawn).addFront(*parent, kScreen, 1);
    box::TwoButtonBox(drawn).paint(*parent, 1, 1);
    EXPECT_EQ(picture("Frame"), "exitcase.png");

    auto other = engine::Node::create();
    box::TwoButtonBox(kLook).paint(*other, 1, 1);
    EXPECT_TRUE(other->getChildren().empty());
}

TEST_F(TwoButtonBoxTest, RemoveTakesEveryPartAndNothingElse) {
    const box::TwoButtonBox box(kLook);
    auto keep = engine::Sprite::create("exitbtn.png");
    keep->setName("Keep");
    parent->addChild(keep, 0);
    box.remove(*parent);  // not shown: nothing to take
    ASSERT_EQ(parent->getChildren().size(), 1u);
    box.addBack(*parent, kScreen);
    box.addFront(*parent, kScreen, 1);
    ASSERT_EQ(parent->getChildren().size(), 6u);
    box.remove(*parent);
    ASSERT_EQ(parent->getChildren().size(), 1u);
    EXPECT_EQ(parent->getChildren()[0]->getName(), "Keep");
}

// A back with no name: the frame tells that the box is there.
TEST_F(TwoButtonBoxTest, RemoveFindsABoxWhosePictureHasNoName) {
    box::BoxLook look = kLook;
    look.pictureName = nullptr;
    look.dimName = nullptr;
    const box::TwoButtonBox box(look);
    box.addFront(*parent, kScreen, 0);
    box.remove(*parent);
    EXPECT_TRUE(parent->getChildren().empty());
}

}  // namespace
