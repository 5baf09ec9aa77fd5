// SPDX-License-Identifier: MIT
#pragma once
// The native glue in an activity of the NDK's doubles, as a device runs it.
#include <android/window.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/director/Director.h"
#include "tests/android/ndk_double/ActivityDouble.h"
#include "title/LoadMainLayer.h"

namespace glue_test {

namespace fs = std::filesystem;
using ndk_double::ActivityDouble;

// The remote's keys, with the platform's numbering.
constexpr int kBack = AKEYCODE_BACK;
constexpr int kLeft = AKEYCODE_DPAD_LEFT;
constexpr int kRight = AKEYCODE_DPAD_RIGHT;
constexpr int kCentre = AKEYCODE_DPAD_CENTER;

// The screen of the tests that do not look at its size: small, so that the software GL
// draws it fast (under qemu too).
constexpr int kWidth = 320, kHeight = 180;

constexpr int64_t kVsync = 16'666'667;  // ns, at 60 Hz

class Glue : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("EGL_PLATFORM", "surfaceless", 1);
        ndk_double::resetDoubles();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        data =
            fs::temp_directory_path() / ("tavenor-glue-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override {
        for (auto& a : activities) {
            if (!a->destroyed()) {
                a->destroy();
            }
        }
        // The callbacks still posted run once more, as the system runs them.
        vsyncs(1);
        activities.clear();
        ndk_double::offerFrameCallback64(false);
        fs::remove_all(data);
    }

    // A new activity in this process, made by the system; `before` sets up what the system
    // has before it calls the glue (the manifest's meta-data).
    ActivityDouble& make(int sdk = 34, const std::function<void(ActivityDouble&)>& before = {}) {
        activities.push_back(std::make_unique<ActivityDouble>(
            std::string(TAVENOR_SOURCE_DIR) + "/assets", data.string(), sdk));
        if (before) {
            before(*activities.back());
        }
        activities.back()->create();
        return *activities.back();
    }
    // A start from the TV's launcher, in the system's order.
    ActivityDouble& launch(int width = kWidth, int height = kHeight, int sdk = 34) {
        ActivityDouble& a = make(sdk);
        a.start();
        a.resume();
        a.inputQueueCreated();
        a.windowCreated(width, height);
        a.focus(true);
        return a;
    }
    // Home: the system's order of leaving.
    static void home(ActivityDouble& a) {
        a.focus(false);
        a.pause();
        a.windowDestroyed();
        a.stop();
    }
    static void back(ActivityDouble& a, int width = kWidth, int height = kHeight) {
        a.start();
        a.resume();
        a.windowCreated(width, height);
        a.focus(true);
    }
    void vsyncs(int n) {
        for (int i = 0; i < n; ++i) {
            now += kVsync;
            ndk_double::choreographer().vsync(now);
        }
    }
    // Vsyncs until the running scene is `name` (at most `limit`); true when it is.
    bool vsyncsUntil(const std::string& name, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (scene() == name) {
                return true;
            }
            vsyncs(1);
        }
        return scene() == name;
    }
    static std::string scene() {
        engine::Scene* s = engine::director().getRunningScene();
        return s ? s->className() : "";
    }
    static uint64_t frames() { return engine::director().frameCount(); }
    // The title's menu layer while the title runs.
    static LoadMainLayer* title() {
        engine::Scene* s = engine::director().getRunningScene();
        if (!s || s->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<LoadMainLayer*>(s->getChildren().front().get());
    }
    // A launch that has reached the title's menu, which takes keys.
    ActivityDouble& launchToMenu() {
        ActivityDouble& a = launch();
        for (int i = 0; i < 300 && !(title() && title()->mCanClick); ++i) {
            vsyncs(1);
        }
        EXPECT_TRUE(title() && title()->mCanClick) << "the title's menu did not come";
        return a;
    }
    // The music player the glue made last, if any.
    static ndk_double::ObjectDouble* music(ActivityDouble& a) {
        auto players = a.jni().players();
        return players.empty() ? nullptr : players.back();
    }
    static bool musicPlays(ActivityDouble& a) {
        ndk_double::ObjectDouble* m = music(a);
        return m && m->playing;
    }
    static bool screenKeptOn(ActivityDouble& a) {
        return (a.windowFlags() & AWINDOW_FLAG_KEEP_SCREEN_ON) != 0;
    }

    fs::path data;
    int64_t now = 0;
    std::vector<std::unique_ptr<ActivityDouble>> activities;
};

}  // namespace glue_test
