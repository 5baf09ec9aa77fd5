// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudio.h"

namespace engine {

// Music on a backend that opens on a thread of its own: a sound device can take a tenth of a
// second to open, or to fail, and the first frame need not wait for it. Until the backend is
// taken in, the music asked for is kept as the null backend keeps it; poll(), on the thread
// that plays, takes the backend in once it has opened and starts that music on it. A backend
// that did not open leaves the null one for good.
class OpeningAudio : public Audio {
  public:
    using Opener = std::function<std::unique_ptr<Audio>()>;
    explicit OpeningAudio(Opener open);
    // Waits for the opening to end.
    ~OpeningAudio() override;
    OpeningAudio(const OpeningAudio&) = delete;
    OpeningAudio& operator=(const OpeningAudio&) = delete;

    // Cheap while the backend is still opening: the music waits for it, not the caller.
    void poll();
    // Waits for the opening to end, then takes the backend in.
    void finishOpening();

    // Implements Audio.
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    const std::string& backgroundMusic() const override;
    bool isLooping() const override;

  private:
    void takeIn();
    const Audio& current() const {
        if (mBackend) {
            return *mBackend;
        }
        return mAsked;
    }

    NullAudio mAsked;                // what plays until the backend is taken in
    std::unique_ptr<Audio> mOpened;  // written by the thread before mDone
    std::unique_ptr<Audio> mBackend;
    std::atomic<bool> mDone{false};
    std::thread mThread;  // last: it starts once the members it writes exist
};

}  // namespace engine
