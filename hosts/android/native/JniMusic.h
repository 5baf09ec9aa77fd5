// SPDX-License-Identifier: MIT
#pragma once

#include <android/native_activity.h>

#include "hosts/android/AssetSource.h"

namespace android_host {

// The music through the platform's media player, driven over JNI from the activity's own
// thread (no Java code of ours): the asset is opened by file descriptor, so it must be
// stored uncompressed in the package (aapt leaves .mp3 files so). It plays as a game's
// audio and holds the audio focus while it plays; away, it pauses and gives the focus back.
class JniMusic : public MusicPlayer {
  public:
    explicit JniMusic(ANativeActivity* activity) : mActivity(activity) {}
    ~JniMusic() override { stop(); }

    bool play(const std::string& asset, bool loop, std::string& error) override;
    void stop() override;
    bool playing() const override;
    void pause() override;
    void resume() override;

  private:
    // android.media.AudioAttributes for a game's music (API 21 and later).
    jobject gameAttributes(JNIEnv* env);
    void requestFocus();
    void abandonFocus();

    ANativeActivity* mActivity;
    jobject mPlayer = nullptr;        // a global reference to the android.media.MediaPlayer
    jobject mFocusRequest = nullptr;  // the AudioFocusRequest held (API 26 and later)
    bool mHasFocus = false;
    bool mPaused = false;
};

}  // namespace android_host
