// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"

using battle_test::BattleRig;
using battle_test::BattleTest;
using battle_test::stateOf;

namespace {

TEST_F(BattleTest, MonstersSpawnInTheMiddleBandFromTheTenKinds) {
    for (std::uint32_t s : {1u, 2u, 3u, 4u, 5u}) {
        engine::Director::reset();
        engine::director().setAnimationInterval(app::kFrameInterval);
        engine::seedRandom(s);
        save::setMission(9);  // nine monsters
        GameScene& b = start();
        ASSERT_EQ(b.monsters().size(), 9u);
        for (const auto& m : b.monsters()) {
            EXPECT_EQ(m->getParent(), &b);
            EXPECT_EQ(m->getLocalZOrder(), 2);
            EXPECT_GE(m->getPositionX(), 380);
            EXPECT_LE(m->getPositionX(), 880);
            EXPECT_GE(m->getPositionY(), 290);
            EXPECT_LE(m->getPositionY(), 320);
            auto* tree = dynamic_cast<engine::EditorNode*>(m.get());
            ASSERT_NE(tree, nullptr);
            int k1 = 0, k2 = 0;
            ASSERT_EQ(std::sscanf(std::string(tree->getSource()).c_str(),
                                  "xiaoguai_%d/xiaoguai_%d.csb", &k1, &k2),
                      2);
            EXPECT_EQ(k1, k2);
            EXPECT_GE(k1, 1);
            EXPECT_LE(k1, 10);
            auto* timeline = editor::timelineOf(tree);
            ASSERT_NE(timeline, nullptr);
            EXPECT_EQ(timeline->getAnimationName(), "D1");
            EXPECT_TRUE(timeline->isLooping());
        }
        battle.reset();
    }
}

// The draws of one monster come in the order kind, x, y.
TEST_F(BattleTest, MonsterDrawsAreKindThenXThenY) {
    auto copy = engine::randomEngine();
    int kind = std::uniform_int_distribution<int>(1, 10)(copy);
    int x = std::uniform_int_distribution<int>(380, 880)(copy);
    int y = std::uniform_int_distribution<int>(290, 320)(copy);
    GameScene& b = start();
    auto* first = dynamic_cast<engine::EditorNode*>(b.monsters().front().get());
    EXPECT_EQ(first->getSource(),
              "xiaoguai_" + std::to_string(kind) + "/xiaoguai_" + std::to_string(kind) + ".csb");
    EXPECT_FLOAT_EQ(first->getPositionX(), x);
    EXPECT_FLOAT_EQ(first->getPositionY(), y);
}

TEST_F(BattleTest, MonstersBobFortyUnitsUpAndBackForever) {
    GameScene& b = start();
    std::vector<engine::Vec2> spawn;
    for (const auto& m : b.monsters()) {
        spawn.push_back(m->getPosition());
    }
    std::vector<float> top(spawn.size(), -1e9f), bottom(spawn.size(), 1e9f);
    for (int f = 0; f < 60 * 8; ++f) {
        frames(1);
        for (size_t i = 0; i < spawn.size(); ++i) {
            engine::Vec2 p = b.monsters()[i]->getPosition();
            EXPECT_FLOAT_EQ(p.x, spawn[i].x);
            EXPECT_GE(p.y, spawn[i].y - 1e-3f);
            EXPECT_LE(p.y, spawn[i].y + 40 + 1e-3f);
            top[i] = std::max(top[i], p.y);
            bottom[i] = std::min(bottom[i], p.y);
        }
        // Rising at 0.95, sinking at 1.05; a period is 1.6 s (96 frames), each half
        // starting in the frame the last one ended.
        int phase = f % 96;
        float scale = b.monsters()[0]->getScaleX();
        if (phase < 47) {
            EXPECT_FLOAT_EQ(scale, 0.95f) << f;
        } else if (phase < 95) {
            EXPECT_FLOAT_EQ(scale, 1.05f) << f;
        }
    }
    for (size_t i = 0; i < spawn.size(); ++i) {
        EXPECT_NEAR(top[i], spawn[i].y + 40, 1e-3);
        EXPECT_NEAR(bottom[i], spawn[i].y, 1e-3);
    }
}

}  // namespace
