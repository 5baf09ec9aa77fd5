// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/Screens.h"
#include "battle/BattleRig.h"
#include "battle/GameScene.h"
#include "common/EditorTree.h"
#include "common/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Timeline.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"
#include "engine/store/SettingsStore.h"
#include "support/StateOf.h"
#include "support/VirtualClock.h"

namespace battle_test {

// The resource tree the launch uses; TAVENOR_TEST_ASSETS points elsewhere when set.
inline std::string assetRoot() {
    if (const char* dir = std::getenv("TAVENOR_TEST_ASSETS")) {
        return dir;
    }
    return TAVENOR_SOURCE_DIR "/assets";
}

// Tests read the battle's members as its dump writes them.
using testing_support::flagOf;
using testing_support::stateOf;
using testing_support::valueOf;

// The hits waiting, as the dump lists them: x, damage, critical.
inline std::vector<Hit> hitsOf(const GameScene& b) {
    const nlohmann::json state = stateOf(b);
    std::vector<Hit> hits;
    for (const auto& h : state.at("mHits")) {
        hits.push_back({h.at(0).get<float>(), h.at(1).get<float>(), h.at(2).get<float>()});
    }
    return hits;
}
// Whether hero i fights in this battle.
inline bool heroOwned(const GameScene& b, int hero) {
    return stateOf(b).at("mHeroState").at(hero).get<bool>();
}

// A battle on the virtual clock with the real resources, a fresh in-memory store and a
// seeded random engine. The battle is built the way the launch builds the first scene, so
// its timers count from the first frame. Every test also checks that no resource was
// missing.
class BattleTest : public ::testing::Test, protected testing_support::VirtualClock {
  protected:
    void SetUp() override {
        engine::Director::reset();
        engine::director().setAnimationInterval(app::kFrameInterval);
        engine::installSettings(engine::makeMemoryStore());
        engine::clearResourceCaches();
        engine::files().setRoot(assetRoot());
        engine::files().clearSearchPaths();
        for (const char* folder : app::kSearchPaths) {
            engine::files().addSearchPath(folder);
        }
        engine::setLogSink(
            [this](engine::LogLevel level, std::string_view tag, std::string_view line) {
                if (level == engine::LogLevel::Error && tag == "res") {
                    resourceErrors.emplace_back(line);
                } else {
                    logLines.emplace_back(line);
                }
            });
        engine::seedRandom(seed);
        app::registerScreens();
    }

    void TearDown() override {
        EXPECT_TRUE(resourceErrors.empty()) << "missing resource: " << resourceErrors.front();
        battle.reset();
        engine::Director::reset();
        engine::setLogSink(nullptr);
        engine::installSettings(nullptr);
    }

    // Builds the battle from the store and puts it on the stage.
    GameScene& start() {
        battle = GameScene::createScene();
        engine::director().runWithScene(battle);
        return *battle;
    }
    using VirtualClock::frames;
    using VirtualClock::runUntil;
    double now() const { return engine::director().gameTime(); }

    // Puts monster i at (x, y) and starts its bobbing afresh from there, so the next moves
    // keep this x exactly.
    void placeMonster(size_t i, float x, float y = 300) {
        engine::Node* m = battle->monsters().at(i).get();
        auto* tree = dynamic_cast<engine::EditorNode*>(m);
        m->stopAllActions();
        m->setPosition(x, y);
        auto timeline = engine::Timeline::create(std::string(tree->getSource()));
        timeline->setTag(editor::kTimelineTag);
        static_cast<engine::Timeline*>(m->runAction(std::move(timeline)))->play("D1", true);
        battle->monsterMoveUp(m);
    }
    void placeAllMonsters(float x) {
        for (size_t i = 0; i < battle->monsters().size(); ++i) {
            placeMonster(i, x);
        }
    }
    // A boss that can be hit: created by the update, idle one frame later.
    void bringBoss() {
        BattleRig::killTargetReached(*battle);
        frames(2);
        ASSERT_TRUE(flagOf(*battle, "mBossPresent"));
        ASSERT_TRUE(flagOf(*battle, "mBossIdle"));
    }
    // Stops the battle as a box does, so that hits wait unresolved; nothing else stops it.
    void stopBattle() { battle->showExitBox(); }
    void resumeBattle() { battle->hideExitBox(); }
    void hit(float x, float damage = 1, float critical = 0) {
        BattleRig::addHit(*battle, {x, damage, critical});
    }
    int countChildren(const std::string& name) const {
        int n = 0;
        for (const auto& c : battle->getChildren()) {
            n += c->getName() == name;
        }
        return n;
    }

    std::uint32_t seed = 7;
    std::shared_ptr<GameScene> battle;
    std::vector<std::string> logLines;
    std::vector<std::string> resourceErrors;
};

}  // namespace battle_test
