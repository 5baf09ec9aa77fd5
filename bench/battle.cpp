// SPDX-License-Identifier: MIT
// Simulated battle frames per second of CPU: a busy battle on the headless engine with all
// six heroes owned and strong, nine monsters, boss after boss, and the cannon on auto-attack.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/GameApplication.h"
#include "battle/BattleRig.h"
#include "battle/GameScene.h"
#include "common/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"
#include "engine/store/SettingsStore.h"
#include "support/StateOf.h"

// Every heap allocation of the process is counted, so the loop can report its share.
namespace {
std::atomic<std::uint64_t> gAllocations{0};

void* countedAllocation(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

std::shared_ptr<GameScene> startBusyBattle() {
    engine::Director::reset();
    engine::director().setAnimationInterval(app::kFrameInterval);
    engine::installSettings(engine::makeMemoryStore());
    engine::clearResourceCaches();
    engine::files().setRoot(TAVENOR_SOURCE_DIR "/assets");
    engine::files().clearSearchPaths();
    for (const char* folder : app::kSearchPaths) {
        engine::files().addSearchPath(folder);
    }
    engine::seedRandom(7);
    // Strong weapons so that bosses fall often and each fight is short.
    save::setMission(9);
    for (int hero = 0; hero < 6; ++hero) {
        save::setHeroOwned(hero, true);
        for (int weapon = 0; weapon < 3; ++weapon) {
            save::setHeroWeaponLevel(hero, weapon, 20);
        }
    }
    for (int part = 0; part < 5; ++part) {
        save::setPartsLevel(part, 20);
    }
    auto battle = GameScene::createScene();
    engine::director().runWithScene(battle);
    return battle;
}

// Keeps the battle going: the clock never runs out and, when busy, the auto-attack is bought
// again whenever it ends (the shop is not part of this measurement).
void keepGoing(GameScene& b, bool busy) {
    if (busy) {
        battle_test::BattleRig::rebuyAutoAttack(b);
    }
    battle_test::BattleRig::holdClock(b, 20, 150);
}

void runBattle(benchmark::State& state, bool busy) {
    engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    auto battle = startBusyBattle();
    int firstMission = testing_support::valueOf<int>(*battle, "mMission");
    // The first ten seconds settle the battle: the cover, the first heroes and pictures.
    for (int i = 0; i < 600; ++i) {
        keepGoing(*battle, busy);
        engine::director().mainLoop();
    }
    std::uint64_t frames = 0;
    std::uint64_t allocationsBefore = gAllocations.load();
    for (auto _ : state) {
        keepGoing(*battle, busy);
        engine::director().mainLoop();
        ++frames;
    }
    std::uint64_t allocations = gAllocations.load() - allocationsBefore;
    state.SetItemsProcessed(static_cast<std::int64_t>(frames));
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / frames;
    state.counters["bosses_killed"] =
        testing_support::valueOf<int>(*battle, "mMission") - firstMission;
    state.counters["game_seconds"] = static_cast<double>(frames) / 60.0;
    state.counters["nodes"] = static_cast<double>(battle->getChildren().size());
    battle.reset();
    engine::Director::reset();
    engine::installSettings(nullptr);
    engine::setLogSink(nullptr);
}

void BM_BusyBattleFrame(benchmark::State& state) {
    runBattle(state, true);
}
// A fixed 20 minutes of game time per run, so every run sees many boss fights.
BENCHMARK(BM_BusyBattleFrame)->Iterations(60 * 60 * 20)->Unit(benchmark::kMicrosecond);

// The battle left to itself: the heroes' own attacks, the monsters walking and fighting back.
void BM_SteadyBattleFrame(benchmark::State& state) {
    runBattle(state, false);
}
BENCHMARK(BM_SteadyBattleFrame)->Iterations(60 * 60 * 5)->Unit(benchmark::kMicrosecond);

}  // namespace
