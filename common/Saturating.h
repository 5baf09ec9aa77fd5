// SPDX-License-Identifier: MIT
#pragma once

#include <limits>

// Gold, missions and piece counts only grow by play; past the int range they stay at its
// end instead of wrapping to a negative number.
inline int saturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}
