// SPDX-License-Identifier: MIT
// The editor-file builder: the keys it adds at animation boundaries, its interpolation and
// the faults it refuses, checked through the JSON a loader will read.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Csb.h"

using namespace assetgen;

namespace {

CsbFile twoSprites() {
    CsbFile f;
    f.root.name = "root";
    CsbNode body;
    body.name = "body";
    body.sprite = true;
    body.image = {"a/body.png", ""};
    body.x = 10;
    body.y = 20;
    CsbNode arm = body;
    arm.name = "arm";
    arm.image = {"", "arm.png"};
    f.root.children = {body, arm};
    return f;
}

const nlohmann::json* track(const nlohmann::json& doc, const std::string& node,
                            const std::string& prop) {
    for (const auto& t : doc["timeline"]["tracks"])
        if (t["node"] == node && t["property"] == prop)
            return &t;
    return nullptr;
}

}  // namespace

TEST(CsbBuilder, EveryTrackHasKeysAtEachAnimationsEnds) {
    CsbFile f = twoSprites();
    int d1 = f.addAnimation("D1", 30);
    int d2 = f.addAnimation("D2", 20);
    f.key(d1, "body", Prop::Position, 10, Vec2{10, 28});
    f.key(d2, "arm", Prop::Rotation, 5, 45.0);
    (void)d2;
    auto doc = nlohmann::json::parse(f.toJson());
    EXPECT_EQ(doc["format"], "tavenor-csb");
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["timeline"]["duration"], 50);
    ASSERT_EQ(doc["timeline"]["animations"].size(), 2u);
    EXPECT_EQ(doc["timeline"]["animations"][1]["start"], 30);
    EXPECT_EQ(doc["timeline"]["animations"][1]["end"], 49);

    // The position keyed only in D1 is held at the rest value through D2.
    const auto* pos = track(doc, "body", "position");
    ASSERT_NE(pos, nullptr);
    std::vector<int> frames;
    for (const auto& k : (*pos)["keys"])
        frames.push_back(k["frame"]);
    EXPECT_EQ(frames, (std::vector<int>{0, 10, 29, 30, 49}));
    EXPECT_EQ((*pos)["keys"][0]["value"], nlohmann::json::array({10, 28}));
    EXPECT_EQ((*pos)["keys"][3]["value"], nlohmann::json::array({10, 20}));

    // The rotation keyed only in D2 starts D2 at its first key's value.
    const auto* rot = track(doc, "arm", "rotation");
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ((*rot)["keys"][0]["value"], 0);   // D1 holds the node's own rotation
    EXPECT_EQ((*rot)["keys"][2]["frame"], 30);  // D2's first frame
    EXPECT_EQ((*rot)["keys"][2]["value"], 45);
}

TEST(CsbBuilder, SamplesInterpolateOrHoldByProperty) {
    CsbFile f = twoSprites();
    int d1 = f.addAnimation("D1", 21);
    f.key(d1, "body", Prop::Position, 0, Vec2{0, 0});
    f.key(d1, "body", Prop::Position, 20, Vec2{10, -20});
    f.key(d1, "body", Prop::Image, 0, CsbImage{"a/one.png", ""});
    f.key(d1, "body", Prop::Image, 10, CsbImage{"a/two.png", ""});
    auto p = std::get<Vec2>(f.sample("body", Prop::Position, 5));
    EXPECT_DOUBLE_EQ(p.x, 2.5);
    EXPECT_DOUBLE_EQ(p.y, -5);
    EXPECT_EQ(std::get<CsbImage>(f.sample("body", Prop::Image, 9)).file, "a/one.png");
    EXPECT_EQ(std::get<CsbImage>(f.sample("body", Prop::Image, 10)).file, "a/two.png");
}

TEST(CsbBuilder, ImagesAreWrittenInBothForms) {
    CsbFile f = twoSprites();
    f.addAnimation("D1", 18);
    auto doc = nlohmann::json::parse(f.toJson());
    const auto& kids = doc["root"]["children"];
    EXPECT_EQ(kids[0]["image"], "a/body.png");
    EXPECT_EQ(kids[1]["image"]["atlas"], "B.plist");
    EXPECT_EQ(kids[1]["image"]["frame"], "arm.png");
    EXPECT_FALSE(doc["root"].contains("image"));
    EXPECT_EQ(doc["root"]["type"], "Node");
}

TEST(CsbBuilder, RefusesMalformedTrees) {
    struct Case {
        const char* what;
        void (*spoil)(CsbFile&);
    };
    const Case cases[] = {
        {"two nodes with one name", [](CsbFile& f) { f.root.children[1].name = "body"; }},
        {"a sprite without a picture", [](CsbFile& f) { f.root.children[0].image = {}; }},
        {"a plain node with a picture",
         [](CsbFile& f) {
             f.root.image = {"x.png", ""};
         }},
        {"a track on a missing node",
         [](CsbFile& f) { f.key(0, "nobody", Prop::Visible, 0, true); }},
        {"a value of the wrong kind",
         [](CsbFile& f) {
             f.key(0, "body", Prop::Rotation, 0, Vec2{1, 1});
         }},
    };
    for (const auto& c : cases) {
        CsbFile f = twoSprites();
        f.addAnimation("D1", 20);
        ASSERT_TRUE(f.validate().empty());
        c.spoil(f);
        EXPECT_FALSE(f.validate().empty()) << c.what;
    }
}
