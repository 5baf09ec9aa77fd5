// Background music: the null backend of headless runs and the sound-device one.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/null/NullAudio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"

namespace {

// A quarter second of a quiet tone as 16-bit mono WAV, which the music decoder takes like mp3.
void writeWav(const std::string& path) {
    const int rate = 22050, samples = rate / 4;
    std::vector<std::int16_t> pcm(samples);
    for (int i = 0; i < samples; ++i) {
        pcm[i] = static_cast<std::int16_t>((i % 50 < 25) ? 800 : -800);
    }
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    std::uint32_t bytes = samples * 2;
    o.write("RIFF", 4);
    u32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, rate);
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, bytes);
    o.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tavenor-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        writeWav((dir / "bg.wav").string());
        engine::files().setRoot(dir.string());
        engine::files().clearSearchPaths();
        engine::clearResourceCaches();
        engine::setLogSink([this](engine::LogLevel, std::string_view, std::string_view line) {
            log.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove_all(dir);
    }
    // The same story for either backend.
    void playStopAndMiss(engine::Audio& a) {
        a.playBackgroundMusic("bg.wav", true);
        EXPECT_TRUE(a.isBackgroundMusicPlaying());
        EXPECT_EQ(a.backgroundMusic(), "bg.wav");
        EXPECT_TRUE(a.isLooping());
        a.stopBackgroundMusic();
        EXPECT_FALSE(a.isBackgroundMusicPlaying());
        EXPECT_EQ(a.backgroundMusic(), "");
        log.clear();
        a.playBackgroundMusic("nothere.mp3", true);
        a.playBackgroundMusic("nothere.mp3", true);
        EXPECT_FALSE(a.isBackgroundMusicPlaying());
        ASSERT_EQ(log.size(), 1u);  // reported once, however often it is asked for
        EXPECT_NE(log[0].find("nothere.mp3"), std::string::npos) << log[0];
    }

    std::filesystem::path dir;
    std::vector<std::string> log;
};

TEST_F(AudioTest, NullBackendKeepsTrackOfTheMusic) {
    engine::NullAudio a;
    playStopAndMiss(a);
}

TEST_F(AudioTest, SoundDeviceBackendPlaysLoopsAndStops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto a = engine::SdlAudio::open();
    ASSERT_NE(a, nullptr);
    playStopAndMiss(*a);
}

TEST_F(AudioTest, TheGamesMp3Plays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::files().setRoot(TAVENOR_SOURCE_DIR "/assets");
    auto a = engine::SdlAudio::open();
    ASSERT_NE(a, nullptr);
    a->playBackgroundMusic("bg.mp3", true);
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(AudioTest, NoSoundDeviceIsOneLineAndNoBackend) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(engine::SdlAudio::open(), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("audio: no sound device"), std::string::npos) << log[0];
}

}  // namespace
