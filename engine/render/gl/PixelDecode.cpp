// SPDX-License-Identifier: MIT
#include "engine/render/gl/PixelDecode.h"

#include "engine/platform/Platform.h"

namespace engine::gl {

bool decodePicture(const std::string& path, Pixels& out, std::string& error) {
    return engine::loadPicture(path, out, error);
}

}  // namespace engine::gl
