// SPDX-License-Identifier: MIT
#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"

namespace engine {

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logTagged(LogLevel::Info, "audio", "audio: no sound device (%s); playing silently",
                  SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        logTagged(LogLevel::Info, "audio", "audio: no sound device (%s); playing silently",
                  Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    release();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::release() {
    if (mMusic) {
        Mix_HaltMusic();
        Mix_FreeMusic(mMusic);
        mMusic = nullptr;
    }
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    release();
    mFile = file;
    mLoop = loop;
    std::string path = files().fullPathFor(file);
    if (path.empty()) {
        reportResourceError("music \"" + file +
                            "\": not found in the resource root or search paths");
        return;
    }
    mMusic = Mix_LoadMUS(path.c_str());
    if (!mMusic) {
        reportResourceError("music \"" + file + "\" (" + path + "): " + Mix_GetError());
        return;
    }
    // -1 loops for ever; the decoder restarts without a gap.
    if (Mix_PlayMusic(mMusic, loop ? -1 : 1) != 0) {
        reportResourceError("music \"" + file + "\": " + Mix_GetError());
    }
}

void SdlAudio::stopBackgroundMusic() {
    release();
    mFile.clear();
    mLoop = false;
}

bool SdlAudio::isBackgroundMusicPlaying() const {
    return mMusic && Mix_PlayingMusic() != 0;
}

}  // namespace engine
