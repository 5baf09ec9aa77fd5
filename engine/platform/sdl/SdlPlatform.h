// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"

namespace engine {

class SdlFont;

// The desktop: resources are files, pictures decode with SDL_image, text is drawn by the
// system-font backend and music plays through SDL_mixer. Either of the last two may be
// missing (no font library, no sound device, --mute): then no text, or silence.
class SdlPlatform : public FilePlatform {
  public:
    // font stays owned by the font backend slot and must outlive this; audio is the music's
    // backend (SdlAudio, or one still opening).
    SdlPlatform(SdlFont* font, std::unique_ptr<Audio> audio);
    ~SdlPlatform() override;

    bool decodePicture(std::string_view bytes, Bitmap& out, std::string& error) override;
    bool rasteriseText(std::string_view text, std::string_view font, int pixelSize,
                       Bitmap& out) override;
    void playMusic(const std::string& name, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;

  private:
    SdlFont* mFont;
    std::unique_ptr<Audio> mAudio;
};

// SDL_image's PNG or JPEG decoder on bytes in memory, premultiplied.
bool decodeWithSdl(std::string_view bytes, Bitmap& out, std::string& error);

}  // namespace engine
