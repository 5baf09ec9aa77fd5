// SPDX-License-Identifier: MIT
#include "engine/audio/null/NullAudio.h"

#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"

namespace engine {

void NullAudio::playBackgroundMusic(const std::string& file, bool loop) {
    mFile = file;
    mLoop = loop;
    mPlaying = files().exists(file);
    if (!mPlaying) {
        reportResourceError("music \"" + file +
                            "\": not found in the resource root or search paths");
    }
}

void NullAudio::stopBackgroundMusic() {
    mFile.clear();
    mPlaying = false;
    mLoop = false;
}

}  // namespace engine
