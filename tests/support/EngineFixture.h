#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace testing_support {

// A fresh director with an empty running scene, stepped on the virtual clock.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        engine::director().setAnimationInterval(1.0f / 60);
        scene = engine::Scene::create();
        engine::director().runWithScene(scene);
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        scene.reset();
        engine::Director::reset();
    }
    // Runs n frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::director().mainLoop();
        }
    }
    // Runs frames until the game time reaches t seconds (frame n runs at n / 60).
    void runUntil(double t) {
        while (engine::director().gameTime() < t - 1e-9) {
            engine::director().mainLoop();
        }
    }
    std::uint64_t frame() const { return engine::director().frameCount(); }
    // Captures log lines from now on.
    std::vector<std::string>& captureLog() {
        engine::setLogSink([this](engine::LogLevel, std::string_view, std::string_view line) {
            logLines.emplace_back(line);
        });
        return logLines;
    }

    engine::ScenePtr scene;
    std::vector<std::string> logLines;
};

}  // namespace testing_support
