// SPDX-License-Identifier: MIT
// Every input a fuzzer once crashed on, and every committed seed, run through its target in
// the normal test build. A target traps (or a sanitizer stops it) on a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/Targets.h"

namespace {
namespace fs = std::filesystem;

std::vector<fs::path> inputs(const std::string& folder) {
    std::vector<fs::path> out;
    fs::path dir = fs::path(TAVENOR_SOURCE_DIR) / "fuzz" / folder;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.is_regular_file()) {
            out.push_back(e.path());
        }
    }
    return out;
}

void runAll(const fuzz::Target& target, const std::vector<fs::path>& files) {
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::fprintf(stderr, "%s: %s\n", target.name, file.filename().c_str());
        EXPECT_EQ(target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                  0);
    }
}

TEST(FuzzRegressions, EveryKeptInputRunsCleanly) {
    size_t kept = 0;
    for (const auto& target : fuzz::kTargets) {
        auto files = inputs(std::string("regressions/") + target.name);
        kept += files.size();
        runAll(target, files);
    }
    RecordProperty("inputs", static_cast<int>(kept));
}

TEST(FuzzRegressions, TheSeedsRunCleanlyAndEmptyInputToo) {
    for (const auto& target : fuzz::kTargets) {
        runAll(target, inputs(std::string("seeds/") + target.name));
        EXPECT_EQ(target.entry(nullptr, 0), 0) << target.name;
    }
}

}  // namespace
