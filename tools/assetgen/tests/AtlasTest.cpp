// SPDX-License-Identifier: MIT
// The atlas packer and the property list a loader reads.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "Atlas.h"

using namespace assetgen;

TEST(Atlas, FramesNeitherOverlapNorLeaveThePage) {
    std::map<std::string, std::pair<int, int>> sizes;
    for (int i = 0; i < 23; ++i) {
        std::string name = "f";
        name += std::to_string(i);
        name += ".png";
        sizes[name] = {17 + (i * 37) % 120, 9 + (i * 53) % 90};
    }
    sizes["wide.png"] = {500, 20};
    int pw = 0, ph = 0;
    auto rects = packAtlas(sizes, 512, pw, ph);
    ASSERT_EQ(rects.size(), sizes.size());
    for (const auto& [n, r] : rects) {
        EXPECT_EQ(r.w, sizes[n].first) << n;
        EXPECT_EQ(r.h, sizes[n].second) << n;
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, pw) << n;
        EXPECT_LE(r.y + r.h, ph) << n;
        for (const auto& [m, q] : rects) {
            if (m == n)
                continue;
            bool apart =
                r.x + r.w <= q.x || q.x + q.w <= r.x || r.y + r.h <= q.y || q.y + q.h <= r.y;
            EXPECT_TRUE(apart) << n << " overlaps " << m;
        }
    }
    EXPECT_EQ(pw & (pw - 1), 0);  // powers of two
    EXPECT_EQ(ph & (ph - 1), 0);
}

TEST(Atlas, PropertyListHasTheCommonSpriteSheetLayout) {
    std::map<std::string, AtlasRect> rects = {{"a.png", {2, 2, 30, 40}}, {"b.png", {34, 2, 8, 8}}};
    std::string text = plistText(rects, "B.png", 64, 64);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    pugi::xml_node root = doc.child("plist").child("dict");
    ASSERT_TRUE(root);
    // Keys and values alternate inside a dict.
    auto lookup = [](pugi::xml_node dict, const std::string& key) {
        for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
            if (key == k.text().get())
                return k.next_sibling();
        return pugi::xml_node();
    };
    pugi::xml_node frames = lookup(root, "frames");
    pugi::xml_node a = lookup(frames, "a.png");
    EXPECT_STREQ(lookup(a, "frame").text().get(), "{{2,2},{30,40}}");
    EXPECT_STREQ(lookup(a, "offset").text().get(), "{0,0}");
    EXPECT_STREQ(lookup(a, "rotated").name(), "false");
    EXPECT_STREQ(lookup(a, "sourceSize").text().get(), "{30,40}");
    pugi::xml_node meta = lookup(root, "metadata");
    EXPECT_STREQ(lookup(meta, "textureFileName").text().get(), "B.png");
    EXPECT_STREQ(lookup(meta, "size").text().get(), "{64,64}");
    EXPECT_STREQ(lookup(meta, "format").text().get(), "2");
}
