// SPDX-License-Identifier: MIT
// Atlas placement: no two pictures (with their padding) overlap, and none leaves the page.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/gl/SkylinePacker.h"

namespace {

struct Placed {
    int x, y, w, h;
};

bool overlap(const Placed& a, const Placed& b, int pad) {
    return a.x - pad < b.x + b.w + pad && b.x - pad < a.x + a.w + pad &&
           a.y - pad < b.y + b.h + pad && b.y - pad < a.y + a.h + pad;
}

TEST(SkylinePacker, FillsAPageWithMixedSizesWithoutOverlap) {
    const int pad = 1, side = 256;
    engine::gl::SkylinePacker packer(side, side, pad);
    std::vector<Placed> placed;
    // Sizes as a game's pictures come: icons, buttons, glyph strips, a tall bar.
    const int sizes[][2] = {{32, 32}, {64, 20}, {16, 16}, {100, 40}, {8, 120}, {50, 50}, {31, 7}};
    long used = 0;
    int refusedInARow = 0;
    for (int i = 0; refusedInARow < 7; ++i) {
        auto [w, h] = sizes[i % 7];
        auto at = packer.insert(w, h);
        if (!at) {
            ++refusedInARow;
            continue;
        }
        refusedInARow = 0;
        Placed p{at->x, at->y, w, h};
        EXPECT_GE(p.x - pad, 0);
        EXPECT_GE(p.y - pad, 0);
        EXPECT_LE(p.x + w + pad, side);
        EXPECT_LE(p.y + h + pad, side);
        for (const auto& q : placed) {
            ASSERT_FALSE(overlap(p, q, pad)) << "picture " << i;
        }
        placed.push_back(p);
        used += static_cast<long>(w + 2 * pad) * (h + 2 * pad);
    }
    // Pages are 2048 pixels square; wasting much of one costs a texture switch later.
    EXPECT_GT(used, side * side * 7 / 10) << placed.size() << " pictures";
}

TEST(SkylinePacker, RefusesWhatCannotFitAndStartsAfreshWhenCleared) {
    engine::gl::SkylinePacker packer(64, 64, 1);
    EXPECT_FALSE(packer.insert(63, 10));  // 63 + 2 padding is wider than the page
    EXPECT_FALSE(packer.insert(0, 10));
    ASSERT_TRUE(packer.insert(62, 62));
    EXPECT_FALSE(packer.insert(1, 1));
    packer.clear();
    auto again = packer.insert(62, 62);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, 1);
    EXPECT_EQ(again->y, 1);
}

// After a clear, what is kept stays where it is, and the page above it and beside it is room
// again.
TEST(SkylinePacker, AfterAClearOnlyTheKeptPicturesTakeRoom) {
    const int pad = 1, side = 64, quarter = side / 2 - 2 * pad;
    struct Case {
        const char* name;
        std::vector<int> kept;  // of the four quarters: top left, top right, bottom left, ...
        int room;               // quarters that fit again: none below a kept one
    };
    const Case cases[] = {{"none", {}, 4},
                          {"the top left", {0}, 3},
                          {"the bottom right", {3}, 2},
                          {"top right and bottom left", {1, 2}, 1},
                          {"all", {0, 1, 2, 3}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::gl::SkylinePacker packer(side, side, pad);
        std::vector<Placed> quarters;
        for (int i = 0; i < 4; ++i) {
            auto at = packer.insert(quarter, quarter);
            ASSERT_TRUE(at);
            quarters.push_back({at->x, at->y, quarter, quarter});
        }
        ASSERT_FALSE(packer.insert(quarter, quarter));
        packer.clear();
        std::vector<Placed> taken;
        for (int k : c.kept) {
            const Placed& q = quarters[static_cast<size_t>(k)];
            packer.keep({q.x, q.y}, q.w, q.h);
            taken.push_back(q);
        }
        int placed = 0;
        while (auto at = packer.insert(quarter, quarter)) {
            Placed p{at->x, at->y, quarter, quarter};
            for (const auto& q : taken) {
                ASSERT_FALSE(overlap(p, q, pad)) << "at " << p.x << "," << p.y;
            }
            taken.push_back(p);
            ++placed;
        }
        EXPECT_EQ(placed, c.room);
    }
}

}  // namespace
