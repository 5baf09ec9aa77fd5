// Simulated battle frames per second of CPU: a busy battle on the headless engine with all
// six heroes owned and strong, nine monsters, boss after boss, and the cannon on auto-attack.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameApplication.h"
#include "battle/GameScene.h"
#include "common/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"
#include "engine/store/SettingsStore.h"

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

// Keeps the battle going: the clock never runs out and the auto-attack is bought again
// whenever it ends (the shop is not part of this measurement).
void keepBusy(GameScene& b) {
    if (!b.mAutoAttackBought) {
        b.mAutoShotsLeft = 30;
        b.mAutoAttackBought = true;
    }
    if (b.mTimeLeft < 20) {
        b.mTimeLeft = 150;
    }
}

void BM_BusyBattleFrame(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    auto battle = startBusyBattle();
    int firstMission = battle->mMission;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        keepBusy(*battle);
        engine::director().mainLoop();
        ++frames;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(frames));
    state.counters["bosses_killed"] = battle->mMission - firstMission;
    state.counters["game_seconds"] = static_cast<double>(frames) / 60.0;
    state.counters["nodes"] = static_cast<double>(battle->getChildren().size());
    battle.reset();
    engine::Director::reset();
    engine::installSettings(nullptr);
    engine::setLogSink(nullptr);
}

// A fixed 20 minutes of game time per run, so every run sees many boss fights.
BENCHMARK(BM_BusyBattleFrame)->Iterations(60 * 60 * 20)->Unit(benchmark::kMicrosecond);

}  // namespace
