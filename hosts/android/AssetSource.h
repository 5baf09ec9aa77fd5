// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace android_host {

// The files packed into the application, by their names inside the package's assets folder
// ("bg.mp3", "startscene/title.png"): no leading slash, no "." or "..".
class AssetSource {
  public:
    virtual ~AssetSource() = default;
    virtual bool exists(const std::string& name) = 0;
    virtual std::optional<std::string> read(const std::string& name) = 0;
};

// The music player of the device, fed with asset names.
class MusicPlayer {
  public:
    virtual ~MusicPlayer() = default;
    // False with a message when the asset cannot be played.
    virtual bool play(const std::string& asset, bool loop, std::string& error) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    // The game went away or came back: the music holds where it is and goes on from there.
    virtual void pause() {}
    virtual void resume() {}
};

// A resolved resource path as an asset name: "./a/../b.png" is "b.png"; an absolute path or
// one that climbs out of the assets is not an asset (empty).
std::string assetName(const std::string& path);

}  // namespace android_host
