#pragma once

#include <android/native_activity.h>

#include "hosts/android/AssetSource.h"

namespace android_host {

// The music through the platform's media player, driven over JNI from the activity's own
// thread (no Java code of ours): the asset is opened by file descriptor, so it must be
// stored uncompressed in the package (aapt leaves .mp3 files so).
class JniMusic : public MusicPlayer {
  public:
    explicit JniMusic(ANativeActivity* activity) : mActivity(activity) {}
    ~JniMusic() override { stop(); }

    bool play(const std::string& asset, bool loop, std::string& error) override;
    void stop() override;
    bool playing() const override;

  private:
    ANativeActivity* mActivity;
    jobject mPlayer = nullptr;  // a global reference to the android.media.MediaPlayer
};

}  // namespace android_host
