// SPDX-License-Identifier: MIT
// The cost of one settings write on the main thread while the writer thread copies and
// checkpoints: back to back, 2 ms apart, and at play pacing (200 ms and 2 s apart, where nearly
// every write comes after a finished checkpoint) next to the old pattern, in which that write
// starts the log over itself and syncs on the main thread; and at 200 ms while another
// program keeps the same disk busy with large synced writes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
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

// The old pattern on a bare connection: the same pragmas, a thread that runs a passive
// checkpoint 150 ms after a write, and nothing else, so the first write after each finished
// checkpoint starts the log over and syncs its header on the writing thread.
class OldPattern {
  public:
    explicit OldPattern(const fs::path& file) {
        const char* setup =
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
            "PRAGMA journal_size_limit=262144;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT "
            "NULL, value REAL NOT NULL) WITHOUT ROWID";
        sqlite3_open(file.c_str(), &mWriter);
        sqlite3_exec(mWriter, setup, nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(mWriter,
                           "INSERT INTO settings VALUES ('GameGold', 'int', ?1) ON CONFLICT (key) "
                           "DO UPDATE SET value = excluded.value",
                           -1, &mUpsert, nullptr);
        sqlite3_open(file.c_str(), &mCheckpointer);
        sqlite3_exec(mCheckpointer, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        mThread = std::thread([this] { run(); });
    }
    ~OldPattern() {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
        }
        mWake.notify_one();
        mThread.join();
        sqlite3_finalize(mUpsert);
        sqlite3_close(mCheckpointer);
        sqlite3_close(mWriter);
    }
    void write(int value) {
        sqlite3_bind_int(mUpsert, 1, value);
        sqlite3_step(mUpsert);
        sqlite3_reset(mUpsert);
        {
            std::lock_guard lock(mMutex);
            if (!mPending) {
                mPending = true;
                mFirst = Clock::now();
            }
        }
        mWake.notify_one();
    }

  private:
    void run() {
        std::unique_lock lock(mMutex);
        while (!mStop) {
            mWake.wait(lock, [&] { return mPending || mStop; });
            mWake.wait_until(lock, mFirst + std::chrono::milliseconds(150), [&] { return mStop; });
            mPending = false;
            lock.unlock();
            sqlite3_wal_checkpoint_v2(mCheckpointer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr);
            lock.lock();
        }
    }

    sqlite3* mWriter = nullptr;
    sqlite3* mCheckpointer = nullptr;
    sqlite3_stmt* mUpsert = nullptr;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mPending = false;
    bool mStop = false;
    Clock::time_point mFirst;
    std::thread mThread;
};

// Page faults of the calling thread so far: a write into a mapped page the system has just
// written out faults, and the fault may wait for the disk.
long faultsOnThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void reportPlay(benchmark::State& state, const std::vector<double>& micros,
                const std::vector<double>& faulted) {
    state.counters["writes"] = static_cast<double>(micros.size());
    state.counters["p50_us"] = percentile(micros, 0.50);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["p99.9_us"] = percentile(micros, 0.999);
    state.counters["max_us"] = percentile(micros, 1.0);
    state.counters["faulted"] = static_cast<double>(faulted.size());
    state.counters["faulted_max_us"] = faulted.empty() ? 0.0 : percentile(faulted, 1.0);
}

// Writes state.range(0) ms apart, timed on this thread, which plays the main thread.
template <class Write>
void timePlay(benchmark::State& state, Write write) {
    const auto gap = std::chrono::milliseconds(state.range(0));
    std::vector<double> micros;
    std::vector<double> faulted;  // the times of the writes that faulted
    int i = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(gap);
        const long faults = faultsOnThisThread();
        auto start = Clock::now();
        write(i++);
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
        if (faultsOnThisThread() != faults) {
            faulted.push_back(seconds * 1e6);
        }
    }
    reportPlay(state, micros, faulted);
}

void BM_StoreAtPlayPace(benchmark::State& state) {
    BenchStore store;
    timePlay(state, [&](int i) { writeGold(*store, i); });
}

// The same at 200 ms, long enough (2000 writes, about 7 minutes) that p99.9 is not simply the
// worst write. --benchmark_filter=LongPlay runs only this.
void BM_StoreLongPlay(benchmark::State& state) {
    BM_StoreAtPlayPace(state);
}

// Another program on the same disk: 8 MiB written and synced, over and over.
class DiskLoad {
  public:
    DiskLoad() : mFile(fs::current_path() / ("bench_store_load." + std::to_string(getpid()))) {
        mThread = std::thread([this] { run(); });
    }
    ~DiskLoad() {
        mStop = true;
        mThread.join();
        fs::remove(mFile);
    }
    double syncedMiB() const { return static_cast<double>(mChunks.load()) * 8.0; }

  private:
    void run() {
        const std::vector<char> chunk(8 << 20, 'x');
        int fd = open(mFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        for (int i = 0; fd >= 0 && !mStop; ++i) {
            // 64 MiB of file, rewritten in turn, so the disk never runs out.
            if (pwrite(fd, chunk.data(), chunk.size(), static_cast<off_t>(i % 8) * (8 << 20)) < 0 ||
                fdatasync(fd) != 0) {
                break;
            }
            ++mChunks;
        }
        if (fd >= 0) {
            close(fd);
        }
    }

    fs::path mFile;
    std::atomic<bool> mStop{false};
    std::atomic<long> mChunks{0};
    std::thread mThread;
};

void BM_StoreUnderDiskLoad(benchmark::State& state) {
    DiskLoad load;
    BenchStore store;
    timePlay(state, [&](int i) { writeGold(*store, i); });
    state.counters["load_MiB"] = load.syncedMiB();
}

void BM_OldPatternAtPlayPace(benchmark::State& state) {
    const fs::path dir = fs::current_path() / ("bench_store_old." + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        OldPattern old(dir / "save.db");
        timePlay(state, [&](int i) { old.write(i % 2 ? 3000 : 3050); });
    }
    fs::remove_all(dir);
}

}  // namespace

// Play pacing: 200 ms apart (400 writes) and 2 s apart (40 writes); each pattern next to
// the old one. --benchmark_filter=AtPlayPace runs only these.
BENCHMARK(BM_StoreAtPlayPace)
    ->Arg(200)
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OldPatternAtPlayPace)
    ->Arg(200)
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAtPlayPace)
    ->Arg(2000)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OldPatternAtPlayPace)
    ->Arg(2000)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreLongPlay)
    ->Arg(200)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// 1000 writes 200 ms apart under a busy disk. --benchmark_filter=UnderDiskLoad runs only this.
BENCHMARK(BM_StoreUnderDiskLoad)
    ->Arg(200)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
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
