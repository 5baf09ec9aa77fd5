// SPDX-License-Identifier: MIT
// One fuzzer per target: TAVENOR_FUZZ_ENTRY names the entry point of Targets.h.
#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::TAVENOR_FUZZ_ENTRY(data, size);
}
