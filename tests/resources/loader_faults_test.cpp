// SPDX-License-Identifier: MIT
// Broken resource files: one clear log line naming the file and the fault, a magenta box
// where the thing would be, and no crash.
#include <functional>

#include "engine/nodes/BMLabel.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Timeline.h"
#include "engine/res/SpriteFrameCache.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;
using restest::kMagenta;

namespace {

struct FaultCase {
    const char* file;
    const char* fault;  // part of the log line
    std::function<NodePtr(const std::string&)> make;
};

NodePtr sprite(const std::string& f) {
    return Sprite::create(f);
}
NodePtr label(const std::string& f) {
    return BMLabel::create("AB", f);
}
NodePtr tree(const std::string& f) {
    return EditorNode::create(f);
}
NodePtr bar(const std::string& f) {
    auto b = ProgressBar::create(f);
    b->setPercentage(30);
    return b;
}

const FaultCase kCases[] = {
    {"truncated.png", "truncated PNG: 20 bytes", sprite},
    {"cut.png", "no IEND chunk", sprite},
    {"badcrc.png", "IHDR checksum mismatch", sprite},
    {"notpic.png", "not a PNG or JPEG picture", sprite},
    {"cut.jpg", "truncated JPEG", sprite},
    {"nowhere.png", "not found in the resource root or search paths", sprite},
    {"truncated.png", "truncated PNG", bar},
    {"nopage.fnt", "page picture \"missing.png\" not found", label},
    {"badchar.fnt", "line 7: char needs numbers", label},
    {"outside.fnt", "char 66 lies outside its 64x32 page", label},
    {"nocommon.fnt", "no common line", label},
    {"nowhere.fnt", "not found", label},
    {"wrongtypes.csb", "root \"root\".children[0] \"body\".x: must be a number, not string", tree},
    {"notjson.csb", "not valid JSON", tree},
    {"badtrack.csb", "node \"ghost\" is not in the file", tree},
    {"badanim.csb", "frames 30..60 are not within 0..59", tree},
    {"unsorted.csb", "timeline.tracks[1].keys[1]: frames must increase strictly", tree},
    {"twice.csb", "\"body\": name used by another node of the file", tree},
    {"notimeline.csb", "missing \"timeline\"", tree},
    {"nowhere.csb", "not found", tree},
};

class LoaderFaults : public restest::ResourceTest,
                     public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoaderFaults, OneLineAndAMagentaBox) {
    const FaultCase& c = GetParam();
    NodePtr node = c.make(c.file);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.file), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(c.fault), std::string::npos) << log[0];

    EXPECT_EQ(node->getContentSize(), Size(64, 64));
    auto r = drawn(*node);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_TRUE(r.images[0].placeholder);
    EXPECT_EQ(r.images[0].src, Rect(0, 0, 64, 64));
    EXPECT_EQ(r.images[0].tint.r, kMagenta.r);
    EXPECT_EQ(r.images[0].tint.g, kMagenta.g);
    EXPECT_EQ(r.images[0].tint.b, kMagenta.b);

    // Asking again (a picture swapped in every few frames) does not repeat the line.
    c.make(c.file);
    EXPECT_EQ(log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, LoaderFaults, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.file;
    for (char& ch : n) {
        if (!isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return n + "_" + std::to_string(info.index);
});

struct AtlasCase {
    const char* file;
    const char* fault;
};

class AtlasFaults : public restest::ResourceTest,
                    public ::testing::WithParamInterface<AtlasCase> {};

TEST_P(AtlasFaults, NothingLoadsAndFramesShowAsBoxes) {
    const AtlasCase& c = GetParam();
    EXPECT_FALSE(spriteFrames().addSpriteFramesWithFile(c.file));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(std::string("atlas \"") + c.file + "\""), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(c.fault), std::string::npos) << log[0];
    EXPECT_EQ(spriteFrames().size(), 0u);  // a bad list adds none of its frames

    auto s = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("sprite frame \"a.png\": not in the sprite-frame cache"),
              std::string::npos);
    auto r = drawn(*s);
    ASSERT_EQ(r.images.size(), 1u);
    EXPECT_TRUE(r.images[0].placeholder);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AtlasFaults,
    ::testing::Values(AtlasCase{"badrect.plist", "frame \"{{0,0},{16}}\" is not \"{{x,y},{w,h}}\""},
                      AtlasCase{"outside.plist", "rect {{20,20},{16,16}} is not inside the 32x32"},
                      AtlasCase{"badsize.plist", "metadata size 64x64 differs"},
                      AtlasCase{"notexture.plist", "texture \"gone.png\" not found"},
                      AtlasCase{"cut.plist", "not valid XML"},
                      AtlasCase{"nowhere.plist", "not found"}));

class BrokenFiles : public restest::ResourceTest {};

TEST_F(BrokenFiles, BrokenTimelinePlaysNothingAndStaysQuiet) {
    auto scene = runScene();
    auto node = EditorNode::create("notjson.csb");
    scene->addChild(node);
    auto timeline = Timeline::create("notjson.csb");
    Timeline* t = timeline.get();
    node->runAction(std::move(timeline));
    EXPECT_FALSE(t->play("D1", true));
    runFrames(3);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(log.size(), 1u);  // only the file's own fault
}

TEST_F(BrokenFiles, UnknownAnimationLogsAndPlaysNothing) {
    auto scene = runScene();
    auto node = EditorNode::create("tree.csb");
    scene->addChild(node);
    auto timeline = Timeline::create("tree.csb");
    Timeline* t = timeline.get();
    node->runAction(std::move(timeline));
    ASSERT_TRUE(t->play("D1", true));
    runFrames(5);
    Vec2 before = node->getFileNode("body")->getPosition();

    EXPECT_FALSE(t->play("D9", true));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "editor file \"tree.csb\": no animation named \"D9\"");
    EXPECT_FALSE(t->isPlaying());
    runFrames(5);
    EXPECT_EQ(node->getFileNode("body")->getPosition(), before);  // the pose stays
}

}  // namespace
