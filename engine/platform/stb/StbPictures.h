// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Bitmap.h"

namespace engine {

// PNG and JPEG decoded by the single-header stb_image, premultiplied: what decodes
// pictures where no system library does (Android's native code).
bool decodeWithStb(std::string_view bytes, Bitmap& out, std::string& error);

}  // namespace engine
