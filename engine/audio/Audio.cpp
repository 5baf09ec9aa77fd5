// SPDX-License-Identifier: MIT
#include "engine/audio/Audio.h"

#include "engine/audio/null/NullAudio.h"

namespace engine {
namespace {
std::unique_ptr<Audio>& slot() {
    static std::unique_ptr<Audio> a = std::make_unique<NullAudio>();
    return a;
}
}  // namespace

Audio& audio() {
    return *slot();
}

void setAudio(std::unique_ptr<Audio> backend) {
    slot() = backend ? std::move(backend) : std::make_unique<NullAudio>();
}

}  // namespace engine
