// SPDX-License-Identifier: MIT
#pragma once

#include <android/native_activity.h>

#include "hosts/android/AssetSource.h"

namespace android_host {

// The music through the platform's media player, driven over JNI from the activity's own
// thread (no Java code of ours): the asset is opened by file descriptor, so it must be
// stored uncompressed in the package (aapt leaves .mp3 files so). It plays as a game's
// audio and holds the audio focus while it plays; away, it pauses and gives the focus back.
// Another app taking the focus pauses it too, and the focus given back resumes it where it
// was, unless the game is away by then: its return resumes it.
class JniMusic : public MusicPlayer {
  public:
    explicit JniMusic(ANativeActivity* activity);
    ~JniMusic() override;
    JniMusic(const JniMusic&) = delete;
    JniMusic& operator=(const JniMusic&) = delete;

    bool play(const std::string& asset, bool loop, std::string& error) override;
    void stop() override;
    bool playing() const override;
    void pause() override;
    void resume() override;
    // A change of the audio focus (AudioManager's AUDIOFOCUS_* value), from the listener.
    void focusChanged(int change);

  private:
    // android.media.AudioAttributes for a game's music (API 21 and later).
    jobject gameAttributes(JNIEnv* env);
    void requestFocus();
    void abandonFocus();
    // The package's listener for this music (a global reference), made at the first use;
    // null when the package has no such class.
    jobject listener(JNIEnv* env);

    ANativeActivity* mActivity;
    jobject mPlayer = nullptr;        // a global reference to the android.media.MediaPlayer
    jobject mFocusRequest = nullptr;  // the AudioFocusRequest held (API 26 and later)
    jobject mListener = nullptr;
    bool mListenerTried = false;
    jlong mHandle;  // how the listener names this music
    bool mHasFocus = false;
    bool mPaused = false;     // the game is away
    bool mFocusLost = false;  // another app has the focus
};

}  // namespace android_host
