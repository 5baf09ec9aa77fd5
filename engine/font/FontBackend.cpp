// SPDX-License-Identifier: MIT
#include "engine/font/FontBackend.h"

#include "engine/platform/Backends.h"

namespace engine {

FontBackend& fontBackend() {
    return *backends().font;
}

}  // namespace engine
