// SPDX-License-Identifier: MIT
// The Android host drawing the game with the GLES2 renderer into an EGL pbuffer (Mesa,
// surfaceless: no display), frame for frame like the desktop's reference pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/font/FontBackend.h"
#include "engine/font/sdl/SdlFont.h"
#include "engine/platform/Backends.h"
#include "engine/platform/Platform.h"
#include "engine/res/ResourceLog.h"
#include "engine/store/SettingsStore.h"
#include "hosts/android/AndroidAudio.h"
#include "hosts/android/AndroidHost.h"
#include "hosts/android/AndroidPlatform.h"
#include "tests/android/AssetSources.h"
#include "tests/render/GLTest.h"

namespace {

namespace fs = std::filesystem;
using android_host::Event;

class Pbuffer : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("EGL_PLATFORM", "surfaceless", 1);
        engine::clearResourceCaches();
        engine::setLogSink([this](engine::LogLevel level, std::string_view, std::string_view l) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(l);
            }
        });
        // The device's platform, but with the desktop's text, so that the frame can be held
        // against the desktop's reference pixel for pixel (stb's text is compared with it in
        // its own test).
        auto font = engine::SdlFont::create();
        ASSERT_NE(font, nullptr);
        backends = std::make_unique<engine::Backends>();
        backends->font = std::move(font);
        backends->platform = std::make_unique<android_host::AndroidPlatform>(
            std::make_unique<android_test::FolderAssets>(std::string(TAVENOR_SOURCE_DIR) +
                                                         "/assets"));
        backends->audio = std::make_unique<android_host::AndroidAudio>(
            std::make_unique<android_test::FakePlayer>(music));
        store = (fs::temp_directory_path() / ("tavenor-pbuffer-" + std::to_string(::getpid())))
                    .string();
        options.assets = ".";
        options.store = store + ".db";
        options.seed = 7;
        options.now = "2026-12-23T10:00:00";
        host = std::make_unique<android_host::AndroidHost>(
            options, android_host::EglContext::Kind::Pbuffer,
            [](android_host::EglContext& egl, std::string& error) {
                return egl.attachPbuffer(1280, 720, error);
            });
    }
    void TearDown() override {
        host.reset();
        engine::Director::reset();
        backends.reset();
        engine::setLogSink(nullptr);
        engine::clearResourceCaches();
        fs::remove(options.store);
    }
    engine::gl::Pixels frame() {
        engine::gl::Pixels out;
        out.rgba = host->renderer()->readPixels(out.width, out.height);
        return out;
    }
    // Vsyncs of exactly one step each until game time reaches t.
    void runTo(double t) {
        double step = static_cast<double>(engine::director().frameDelta());
        while (engine::director().gameTime() < t - 1e-9 && !host->finished()) {
            host->frame(step);
        }
    }

    android_test::FakePlayer::Log music;
    std::vector<std::string> errors;
    std::string store;
    host::Options options;
    std::unique_ptr<engine::Backends> backends;
    std::unique_ptr<android_host::AndroidHost> host;
};

TEST_F(Pbuffer, TheTitleMatchesTheDesktopAndSurvivesEveryLoss) {
    for (Event e : {Event::Start, Event::Resume, Event::WindowCreated}) {
        host->handle(e);
    }
    ASSERT_TRUE(host->running()) << host->error();
    ASSERT_NE(host->renderer(), nullptr);
    EXPECT_EQ(engine::director().getOpenGLView()->getFrameSize().width, 1280);
    runTo(3.2);
    EXPECT_TRUE(render_test::matchesReference(frame(), "title_menu"));
    EXPECT_EQ(music.played, std::vector<std::string>{"bg.mp3"});

    // The context goes: a new one, the pictures decoded again, the same frame.
    EGLContext before = host->egl().context();
    host->handle(Event::ContextLost);
    ASSERT_TRUE(host->running()) << host->error();
    EXPECT_NE(host->egl().context(), before);
    EXPECT_EQ(host->renderer()->textures().pictureTextures(), 1);  // the white spot only
    host->frame(0);
    EXPECT_GT(host->renderer()->textures().pictureTextures(), 1);
    EXPECT_TRUE(render_test::matchesReference(frame(), "title_menu"));

    // Home and back: no game time passes away, and the window comes back to the same frame.
    double t = engine::director().gameTime();
    for (Event e : {Event::Pause, Event::WindowDestroyed, Event::Stop}) {
        host->handle(e);
    }
    EXPECT_FALSE(host->running());
    EXPECT_FALSE(engine::director().isAnimating());
    host->frame(1.0);
    EXPECT_EQ(engine::director().gameTime(), t);
    before = host->egl().context();
    for (Event e : {Event::Start, Event::Resume, Event::WindowCreated}) {
        host->handle(e);
    }
    ASSERT_TRUE(host->running()) << host->error();
    EXPECT_TRUE(engine::director().isAnimating());
    EXPECT_EQ(host->egl().context(), before);  // kept, with its textures
    host->frame(0);
    EXPECT_EQ(engine::director().gameTime(), t);
    EXPECT_TRUE(render_test::matchesReference(frame(), "title_menu"));

    host->handle(Event::Destroy);
    EXPECT_TRUE(host->finished());
    EXPECT_TRUE(engine::director().hasEnded());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

bool stored(const char* key) {
    for (const auto& e : engine::settings().entries()) {
        if (e.key == key) {
            return true;
        }
    }
    return false;
}

// The activity paused mid-battle: the battle saves what it holds before the process may go.
TEST_F(Pbuffer, PausingABattleSavesIt) {
    options.scene = "battle";
    host = std::make_unique<android_host::AndroidHost>(
        options, android_host::EglContext::Kind::Pbuffer,
        [](android_host::EglContext& egl, std::string& error) {
            return egl.attachPbuffer(1280, 720, error);
        });
    for (Event e : {Event::Start, Event::Resume, Event::WindowCreated}) {
        host->handle(e);
    }
    ASSERT_TRUE(host->running()) << host->error();
    runTo(1);
    ASSERT_FALSE(stored("GameMission"));
    host->handle(Event::Pause);
    EXPECT_TRUE(stored("GameMission"));
    EXPECT_TRUE(stored("Durability"));
}

// A window of another size (the box switched to 1080p): the view follows its surface, and the
// design area is scaled to cover it as on the desktop.
TEST_F(Pbuffer, TheViewFollowsTheWindowsSize) {
    int width = 1280, height = 720;
    host = std::make_unique<android_host::AndroidHost>(
        options, android_host::EglContext::Kind::Pbuffer,
        [&](android_host::EglContext& egl, std::string& error) {
            return egl.attachPbuffer(width, height, error);
        });
    for (Event e : {Event::Start, Event::Resume, Event::WindowCreated}) {
        host->handle(e);
    }
    ASSERT_TRUE(host->running()) << host->error();
    runTo(0.5);
    width = 1920;
    height = 1080;
    host->handle(Event::WindowDestroyed);
    host->handle(Event::WindowCreated);
    host->handle(Event::WindowResized);
    ASSERT_TRUE(host->running()) << host->error();
    engine::GLView* view = engine::director().getOpenGLView();
    EXPECT_EQ(view->getFrameSize().width, 1920);
    EXPECT_EQ(view->getFrameSize().height, 1080);
    EXPECT_FLOAT_EQ(view->getScale(), 1.5f);
    host->frame(0);
    engine::gl::Pixels f = frame();
    EXPECT_EQ(f.width, 1920);
    EXPECT_EQ(f.height, 1080);
}

}  // namespace
