// SPDX-License-Identifier: MIT
#include "engine/input/AndroidKeys.h"

namespace engine {

std::optional<int> translateAndroidKey(int androidCode) {
    for (const auto& m : kAndroidKeyTable) {
        if (m.android == androidCode) {
            return m.delivered;
        }
    }
    return std::nullopt;
}

}  // namespace engine
