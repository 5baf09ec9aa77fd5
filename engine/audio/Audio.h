// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace engine {

// Background music. Hosts plug a backend into their engine::Backends; without one the null
// backend keeps track of what would play, so headless runs take the same paths.
class Audio {
  public:
    virtual ~Audio() = default;
    // A resource name resolved through the search paths; a missing file logs one line.
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // The name last given to playBackgroundMusic, empty after a stop.
    virtual const std::string& backgroundMusic() const = 0;
    virtual bool isLooping() const = 0;
};

// The installed backends' music.
Audio& audio();

}  // namespace engine
