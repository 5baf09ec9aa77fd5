// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/VirtualClock.h"

namespace testing_support {

// A fresh director with an empty running scene, stepped on the virtual clock.
class EngineTest : public ::testing::Test, protected VirtualClock {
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
    using VirtualClock::frames;
    using VirtualClock::runUntil;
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
