// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/audio/Audio.h"

namespace engine {

// The music through the installed platform's player.
class PlatformAudio : public Audio {
  public:
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    const std::string& backgroundMusic() const override { return mFile; }
    bool isLooping() const override { return mLoop; }

  private:
    std::string mFile;
    bool mLoop = false;
};

}  // namespace engine
