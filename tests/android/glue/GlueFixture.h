#pragma once
// The native glue in an activity of the NDK's doubles, as a device runs it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/director/Director.h"
#include "tests/android/ndk_double/ActivityDouble.h"

namespace glue_test {

namespace fs = std::filesystem;
using ndk_double::ActivityDouble;

// The remote's keys, with the platform's numbering.
constexpr int kBack = AKEYCODE_BACK;
constexpr int kLeft = AKEYCODE_DPAD_LEFT;
constexpr int kRight = AKEYCODE_DPAD_RIGHT;
constexpr int kCentre = AKEYCODE_DPAD_CENTER;

constexpr int64_t kVsync = 16'666'667;  // ns, at 60 Hz

class Glue : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("EGL_PLATFORM", "surfaceless", 1);
        ndk_double::resetDoubles();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data = fs::temp_directory_path() /
               ("tavenor-glue-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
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

    // A new activity in this process, made by the system.
    ActivityDouble& make(int sdk = 34) {
        activities.push_back(std::make_unique<ActivityDouble>(
            std::string(TAVENOR_SOURCE_DIR) + "/assets", data.string(), sdk));
        activities.back()->create();
        return *activities.back();
    }
    // A start from the TV's launcher, in the system's order.
    ActivityDouble& launch(int width = 1280, int height = 720, int sdk = 34) {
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
    static void back(ActivityDouble& a, int width = 1280, int height = 720) {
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

    fs::path data;
    int64_t now = 0;
    std::vector<std::unique_ptr<ActivityDouble>> activities;
};

}  // namespace glue_test
