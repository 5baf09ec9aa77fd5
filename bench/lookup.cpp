// SPDX-License-Identifier: MIT
// Resolving picture names the way the game names them: the walk over the root and every
// search folder each time, next to the kept answers that replaced it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/res/FileUtils.h"

namespace {

// A few files of every search folder by their bare names, and names no folder holds.
std::vector<std::string> gameNames() {
    namespace fs = std::filesystem;
    engine::files().setRoot(TAVENOR_SOURCE_DIR "/assets");
    engine::files().clearSearchPaths();
    std::vector<std::string> names;
    for (const char* folder : app::kSearchPaths) {
        engine::files().addSearchPath(folder);
        std::vector<std::string> inFolder;
        for (const auto& entry :
             fs::directory_iterator(fs::path(TAVENOR_SOURCE_DIR "/assets") / folder)) {
            if (entry.is_regular_file()) {
                inFolder.push_back(entry.path().filename().string());
            }
        }
        std::sort(inFolder.begin(), inFolder.end());
        inFolder.resize(std::min<size_t>(inFolder.size(), 4));
        names.insert(names.end(), inFolder.begin(), inFolder.end());
    }
    names.push_back("gamescene/not-there.png");
    names.push_back("not-there.png");
    return names;
}

template <bool kKept>
void lookups(benchmark::State& state) {
    auto names = gameNames();
    size_t found = 0;
    for (auto _ : state) {
        for (const auto& name : names) {
            std::string path =
                kKept ? engine::files().fullPathFor(name) : engine::files().searchFor(name);
            found += !path.empty();
            benchmark::DoNotOptimize(path);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
    state.counters["names"] = static_cast<double>(names.size());
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_LookupWalk(benchmark::State& state) {
    lookups<false>(state);
}
BENCHMARK(BM_LookupWalk);

void BM_LookupKept(benchmark::State& state) {
    lookups<true>(state);
}
BENCHMARK(BM_LookupKept);

}  // namespace
