// SPDX-License-Identifier: MIT
// Reading a script: a long one of empty lines, and one of events, in bytes per second. The
// time must grow with the size and stay well under a second per 100 MB of empty lines.

#include <benchmark/benchmark.h>

#include <string>

#include "hosts/headless/Script.h"

namespace {

void emptyLines(benchmark::State& state) {
    const std::string text(static_cast<size_t>(state.range(0)), '\n');
    for (auto _ : state) {
        auto parsed = host::parseScript(text, 1.0 / 60);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(emptyLines)->Arg(1 << 20)->Arg(100 << 20)->Unit(benchmark::kMillisecond);

void events(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i) {
        text += std::to_string(i % 600) + ".25 tap ENTER  # fire\n";
    }
    for (auto _ : state) {
        auto parsed = host::parseScript(text, 1.0 / 60);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(events)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
