// SPDX-License-Identifier: MIT
#include "engine/audio/Audio.h"

#include "engine/platform/Backends.h"

namespace engine {

Audio& audio() {
    return *backends().audio;
}

}  // namespace engine
