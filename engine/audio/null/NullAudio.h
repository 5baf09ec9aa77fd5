// SPDX-License-Identifier: MIT
#pragma once

#include "engine/audio/Audio.h"

namespace engine {

// Plays nothing but remembers what plays, and reports a missing file like a real backend.
class NullAudio : public Audio {
  public:
    // Implements Audio.
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return mPlaying; }
    const std::string& backgroundMusic() const override { return mFile; }
    bool isLooping() const override { return mLoop; }

  private:
    std::string mFile;
    bool mLoop = false;
    bool mPlaying = false;
};

}  // namespace engine
