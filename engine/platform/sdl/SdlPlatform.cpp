// SPDX-License-Identifier: MIT
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include "engine/font/sdl/SdlFont.h"

namespace engine {

SdlPlatform::SdlPlatform(SdlFont* font, std::unique_ptr<Audio> audio)
    : mFont(font), mAudio(std::move(audio)) {
    // The decoders load here, once, before worker threads decode pictures.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::decodePicture(std::string_view bytes, Bitmap& out, std::string& error) {
    return decodeWithSdl(bytes, out, error);
}

bool SdlPlatform::rasteriseText(std::string_view text, std::string_view font, int pixelSize,
                                Bitmap& out) {
    return mFont && mFont->rasterise(text, font, pixelSize, out);
}

void SdlPlatform::playMusic(const std::string& name, bool loop) {
    if (mAudio) {
        mAudio->playBackgroundMusic(name, loop);
    }
}

void SdlPlatform::stopMusic() {
    if (mAudio) {
        mAudio->stopBackgroundMusic();
    }
}

bool SdlPlatform::isMusicPlaying() const {
    return mAudio && mAudio->isBackgroundMusicPlaying();
}

}  // namespace engine
