// SPDX-License-Identifier: MIT
#include <string_view>

#include "engine/res/ImageInfo.h"
#include "fuzz/Targets.h"

namespace fuzz {

int imageHeader(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    auto info =
        engine::parseImageHeader(std::string_view(reinterpret_cast<const char*>(data), size));
    if (info.ok() &&
        (info.width <= 0 || info.height <= 0 || info.width > engine::pictureSizeLimit() ||
         info.height > engine::pictureSizeLimit())) {
        __builtin_trap();
    }
    return 0;
}

}  // namespace fuzz
