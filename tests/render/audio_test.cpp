// SPDX-License-Identifier: MIT
// Background music: the null backend of headless runs, the sound-device one, and a device
// still opening on a thread of its own.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/OpeningAudio.h"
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

// Opening the sound device on a thread: whatever the device, the same story once it is
// settled, and a device that does not open is the one line of today.
TEST_F(AudioTest, ADeviceOpenedOnAThreadPlaysAsOneOpenedAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::OpeningAudio a([] { return engine::SdlAudio::open(); });
    a.finishOpening();
    playStopAndMiss(a);
}

TEST_F(AudioTest, ADeviceThatDoesNotOpenOnItsThreadIsOneLineAndSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::OpeningAudio a([] { return engine::SdlAudio::open(); });
    a.finishOpening();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("audio: no sound device"), std::string::npos) << log[0];
    playStopAndMiss(a);
}

// A backend that writes down what reaches it, and from which thread.
class RecordingAudio : public engine::Audio {
  public:
    struct Calls {
        std::vector<std::string> what;
        std::vector<std::thread::id> threads;
        bool destroyed = false;
    };
    explicit RecordingAudio(Calls& calls) : mCalls(calls) {}
    ~RecordingAudio() override { mCalls.destroyed = true; }
    void playBackgroundMusic(const std::string& file, bool loop) override {
        record("play " + file + (loop ? " looping" : ""));
        mFile = file;
        mLoop = loop;
    }
    void stopBackgroundMusic() override {
        record("stop");
        mFile.clear();
    }
    bool isBackgroundMusicPlaying() const override { return !mFile.empty(); }
    const std::string& backgroundMusic() const override { return mFile; }
    bool isLooping() const override { return mLoop; }

  private:
    void record(std::string what) {
        mCalls.what.push_back(std::move(what));
        mCalls.threads.push_back(std::this_thread::get_id());
    }
    Calls& mCalls;
    std::string mFile;
    bool mLoop = false;
};

// The opening is held until the test lets it go.
class OpeningAudioTest : public AudioTest {
  protected:
    engine::OpeningAudio::Opener heldOpening() {
        return [this] {
            opening.get_future().wait();
            return std::make_unique<RecordingAudio>(calls);
        };
    }
    std::promise<void> opening;
    RecordingAudio::Calls calls;
};

struct Asked {
    const char* name;
    std::function<void(engine::Audio&)> ask;
    std::vector<std::string> reaches;  // the backend, once it is taken in
};

TEST_F(OpeningAudioTest, WhatIsAskedWhileItOpensReachesTheBackendOnThePollingThread) {
    const std::vector<Asked> cases = {
        {"nothing", [](engine::Audio&) {}, {}},
        {"play",
         [](engine::Audio& a) { a.playBackgroundMusic("bg.wav", true); },
         {"play bg.wav looping"}},
        {"the last of two",
         [](engine::Audio& a) {
             a.playBackgroundMusic("bg.wav", true);
             a.playBackgroundMusic("bg.wav", false);
         },
         {"play bg.wav"}},
        {"play then stop",
         [](engine::Audio& a) {
             a.playBackgroundMusic("bg.wav", true);
             a.stopBackgroundMusic();
         },
         {}},
        {"a missing file",
         [](engine::Audio& a) { a.playBackgroundMusic("nothere.mp3", true); },
         {}},
    };
    for (const Asked& c : cases) {
        SCOPED_TRACE(c.name);
        opening = {};
        calls = {};
        log.clear();
        {
            engine::OpeningAudio a(heldOpening());
            c.ask(a);
            a.poll();  // still opening: returns at once, and nothing reaches the backend
            EXPECT_TRUE(calls.what.empty());
            const bool asked = a.isBackgroundMusicPlaying();
            opening.set_value();
            a.finishOpening();
            EXPECT_EQ(calls.what, c.reaches);
            for (std::thread::id t : calls.threads) {
                EXPECT_EQ(t, std::this_thread::get_id());
            }
            EXPECT_EQ(a.isBackgroundMusicPlaying(), asked);
            // Taken in, the backend hears every call at once.
            a.stopBackgroundMusic();
            EXPECT_EQ(calls.what.back(), "stop");
        }
        EXPECT_TRUE(calls.destroyed);
        // A missing file is told once, when it is asked for.
        EXPECT_EQ(log.size(), std::string(c.name) == "a missing file" ? 1u : 0u);
    }
}

// Leaving before the device has opened (a window that failed, a quick --run-for) waits for
// the opening and closes what it opened.
TEST_F(OpeningAudioTest, LeavingWhileItOpensWaitsForItAndClosesTheBackend) {
    auto a = std::make_unique<engine::OpeningAudio>(heldOpening());
    a->playBackgroundMusic("bg.wav", true);
    std::thread letGo([this] { opening.set_value(); });
    a.reset();
    letGo.join();
    EXPECT_TRUE(calls.destroyed);
    EXPECT_TRUE(calls.what.empty());  // never taken in, so never played
}

}  // namespace
