# SPDX-License-Identifier: MIT
# The fuzz targets' entry points, for the fuzzers and for the regression test.
file(GLOB TAVENOR_FUZZ_ENTRY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/targets/*.cpp)
add_library(tavenor_fuzz_targets STATIC ${TAVENOR_FUZZ_ENTRY_SOURCES})
target_link_libraries(tavenor_fuzz_targets PUBLIC tavenor_host_core)
target_compile_definitions(tavenor_fuzz_targets PRIVATE TAVENOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# `#include "fuzz/..."` for the entry points and what runs them.
tavenor_expose(tavenor_fuzz_targets fuzz)
