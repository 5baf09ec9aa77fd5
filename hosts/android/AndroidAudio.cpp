// SPDX-License-Identifier: MIT
#include "hosts/android/AndroidAudio.h"

#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"

namespace android_host {

void AndroidAudio::playBackgroundMusic(const std::string& file, bool loop) {
    mFile = file;
    mLoop = loop;
    mPlayer->stop();
    std::string path = engine::files().fullPathFor(file);
    if (path.empty()) {
        engine::reportResourceError("music \"" + file +
                                    "\": not found in the resource root or search paths");
        return;
    }
    std::string error;
    if (!mPlayer->play(assetName(path), loop, error)) {
        engine::reportResourceError("music \"" + file + "\" (" + path + "): " + error);
    }
}

void AndroidAudio::stopBackgroundMusic() {
    mPlayer->stop();
    mFile.clear();
    mLoop = false;
}

}  // namespace android_host
