// The cost of one settings write on the main thread while the checkpoint thread runs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/store/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A store on the disk the build lives on, so syncs cost what they cost there.
class BenchStore {
  public:
    BenchStore() : mDir(fs::current_path() / ("bench_store_write." + std::to_string(getpid()))) {
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        mStore = engine::openSqliteStore((mDir / "save.db").string());
    }
    ~BenchStore() {
        mStore.reset();
        fs::remove_all(mDir);
    }
    engine::SettingsStore& operator*() { return *mStore; }
    double logKiB() const {
        std::error_code ec;
        auto size = fs::file_size(mDir / "save.db-wal", ec);
        return ec ? 0.0 : static_cast<double>(size) / 1024.0;
    }

  private:
    fs::path mDir;
    std::unique_ptr<engine::SettingsStore> mStore;
};

// Nearest-rank percentile.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

void report(benchmark::State& state, const std::vector<double>& micros) {
    state.counters["p50_us"] = percentile(micros, 0.50);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["max_us"] = percentile(micros, 1.0);
}

template <class Write>
void timeWrites(benchmark::State& state, std::chrono::microseconds gap, Write write) {
    BenchStore store;
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        if (gap.count() > 0) {
            std::this_thread::sleep_for(gap);
        }
        auto start = Clock::now();
        write(*store, i++);
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    report(state, micros);
    // The log must stay small however fast the writes come.
    state.counters["log_KiB"] = store.logKiB();
}

void writeGold(engine::SettingsStore& store, int i) {
    // Alternating values, so that no write is skipped as unchanged.
    store.setInt("GameGold", i % 2 ? 3000 : 3050);
}

// Writes back to back: the checkpoint thread is busy as often as it can be.
void BM_StoreWrite(benchmark::State& state) {
    timeWrites(state, std::chrono::microseconds(0), writeGold);
}

// Writes 2 ms apart, closer to a game's pace, so that checkpoints fall between and during them.
void BM_StoreWritePaced(benchmark::State& state) {
    timeWrites(state, std::chrono::microseconds(2000), writeGold);
}

// A panel's save: the 24 skin flags in one batch.
void BM_PanelSaveBatch(benchmark::State& state) {
    timeWrites(state, std::chrono::microseconds(0), [](engine::SettingsStore& store, int i) {
        engine::StoreBatch batch(store);
        for (int hero = 0; hero < 6; ++hero) {
            for (int skin = 0; skin < 4; ++skin) {
                store.setBool("Skin_" + std::to_string(hero) + "_" + std::to_string(skin),
                              (i + hero + skin) % 2 != 0);
            }
        }
    });
}

}  // namespace

BENCHMARK(BM_StoreWrite)
    ->Iterations(20000)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreWritePaced)
    ->Iterations(2000)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelSaveBatch)
    ->Iterations(2000)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
