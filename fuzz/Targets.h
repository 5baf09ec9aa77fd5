// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// Entry points of the fuzz targets: each feeds arbitrary bytes to one reader of outside input.
// The fuzzers call them, and the regression test runs the kept inputs through them.
namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

int csb(const std::uint8_t* data, std::size_t size);
int fnt(const std::uint8_t* data, std::size_t size);
int plist(const std::uint8_t* data, std::size_t size);
int imageHeader(const std::uint8_t* data, std::size_t size);
int script(const std::uint8_t* data, std::size_t size);
int store(const std::uint8_t* data, std::size_t size);
int pending(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;  // the folder of its seeds and regressions, and fuzz_<name>
    Entry entry;
};

inline constexpr Target kTargets[] = {
    {"csb", csb},       {"fnt", fnt},     {"plist", plist},     {"image", imageHeader},
    {"script", script}, {"store", store}, {"pending", pending},
};

// Silences the engine's log and points the file lookups at the test fixtures, once.
void quietEngine();

// A folder of this process's own for the save targets, in memory when the system has one,
// and the end of each run there.
const std::filesystem::path& saveFolder();
void emptySaveFolder();

}  // namespace fuzz
