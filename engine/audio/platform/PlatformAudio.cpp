// SPDX-License-Identifier: MIT
#include "engine/audio/platform/PlatformAudio.h"

#include "engine/platform/Platform.h"

namespace engine {

void PlatformAudio::playBackgroundMusic(const std::string& file, bool loop) {
    mFile = file;
    mLoop = loop;
    platform().playMusic(file, loop);
}

void PlatformAudio::stopBackgroundMusic() {
    platform().stopMusic();
    mFile.clear();
    mLoop = false;
}

bool PlatformAudio::isBackgroundMusicPlaying() const {
    return platform().isMusicPlaying();
}

}  // namespace engine
