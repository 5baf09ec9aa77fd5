// SPDX-License-Identifier: MIT
#include "engine/audio/OpeningAudio.h"

namespace engine {

OpeningAudio::OpeningAudio(Opener open)
    : mThread([this, open = std::move(open)] {
          mOpened = open();
          mDone.store(true, std::memory_order_release);
      }) {}

OpeningAudio::~OpeningAudio() {
    if (mThread.joinable()) {
        mThread.join();
    }
}

void OpeningAudio::poll() {
    if (mThread.joinable() && mDone.load(std::memory_order_acquire)) {
        takeIn();
    }
}

void OpeningAudio::finishOpening() {
    if (mThread.joinable()) {
        takeIn();
    }
}

void OpeningAudio::takeIn() {
    mThread.join();
    if (!mOpened) {
        return;
    }
    mBackend = std::move(mOpened);
    // A missing file was reported when it was asked for.
    if (mAsked.isBackgroundMusicPlaying()) {
        mBackend->playBackgroundMusic(mAsked.backgroundMusic(), mAsked.isLooping());
    }
}

void OpeningAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (mBackend) {
        mBackend->playBackgroundMusic(file, loop);
    } else {
        mAsked.playBackgroundMusic(file, loop);
    }
}

void OpeningAudio::stopBackgroundMusic() {
    if (mBackend) {
        mBackend->stopBackgroundMusic();
    } else {
        mAsked.stopBackgroundMusic();
    }
}

bool OpeningAudio::isBackgroundMusicPlaying() const {
    return current().isBackgroundMusicPlaying();
}

const std::string& OpeningAudio::backgroundMusic() const {
    return current().backgroundMusic();
}

bool OpeningAudio::isLooping() const {
    return current().isLooping();
}

}  // namespace engine
