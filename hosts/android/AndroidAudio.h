// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "hosts/android/AssetSource.h"

namespace android_host {

// The music through the device's player, which is given asset names.
class AndroidAudio : public engine::Audio {
  public:
    explicit AndroidAudio(std::unique_ptr<MusicPlayer> player) : mPlayer(std::move(player)) {}

    // Implements Audio.
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return mPlayer->playing(); }
    const std::string& backgroundMusic() const override { return mFile; }
    bool isLooping() const override { return mLoop; }

  private:
    std::unique_ptr<MusicPlayer> mPlayer;
    std::string mFile;
    bool mLoop = false;
};

}  // namespace android_host
