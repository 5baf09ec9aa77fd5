// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/audio/Audio.h"

typedef struct _Mix_Music Mix_Music;

namespace engine {

// Music through the sound device. Open it with open(): without a device the game goes on
// silently with the null backend.
class SdlAudio : public Audio {
  public:
    // The backend on the opened device, or null (with one log line) when there is none.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;

    // Implements Audio.
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    const std::string& backgroundMusic() const override { return mFile; }
    bool isLooping() const override { return mLoop; }

  private:
    SdlAudio() = default;
    void release();

    Mix_Music* mMusic = nullptr;
    std::string mFile;
    bool mLoop = false;
};

}  // namespace engine
