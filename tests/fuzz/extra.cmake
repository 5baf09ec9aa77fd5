# SPDX-License-Identifier: MIT
# The fuzz targets' entry points, run over their kept inputs.
target_link_libraries(test_${area} PRIVATE tavenor_fuzz_targets)
