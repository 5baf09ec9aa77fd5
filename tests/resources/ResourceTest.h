// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"
#include "engine/scene/Scene.h"

namespace restest {

// Keeps what it is asked to draw, with the file names copied out of the quads.
class RecordingRenderer : public engine::Renderer {
  public:
    struct Image {
        std::string file;  // empty for a placeholder box
        bool placeholder;
        engine::Rect src;
        engine::Affine toWorld;
        engine::Color tint;
    };
    struct Text {
        std::string text;
        std::string font;
        float size;
        engine::Affine toWorld;
    };
    std::vector<Image> images;
    std::vector<Text> texts;

    void beginFrame(const engine::GLView&) override {}
    void drawImage(const engine::ImageQuad& q) override {
        images.push_back(
            {q.file ? *q.file : std::string(), q.file == nullptr, q.src, q.toWorld, q.tint});
    }
    void drawText(const engine::TextQuad& q) override {
        texts.push_back({*q.text, *q.font, q.size, q.toWorld});
    }
    void endFrame() override {}
};

// Fresh director, caches and search paths over the fixtures, and a log that is kept.
class ResourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        engine::clearResourceCaches();
        engine::files().setRoot(TAVENOR_SOURCE_DIR "/tests/resources/fixtures");
        engine::files().clearSearchPaths();
        engine::setLogSink([this](engine::LogLevel, std::string_view, std::string_view line) {
            log.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSink({});
        engine::Director::reset();
        engine::clearResourceCaches();
    }

    // A running scene so that actions advance; frame n runs at time n/60.
    engine::ScenePtr runScene() {
        auto scene = engine::Scene::create();
        engine::director().runWithScene(scene);
        return scene;
    }
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::director().mainLoop();
        }
    }
    // Draws a node alone (identity parent) and returns what it drew.
    static RecordingRenderer drawn(engine::Node& node) {
        RecordingRenderer r;
        node.visit(r, engine::Affine{}, 1);
        return r;
    }

    std::vector<std::string> log;
};

inline constexpr engine::Color kMagenta{255, 0, 255, 255};

}  // namespace restest
