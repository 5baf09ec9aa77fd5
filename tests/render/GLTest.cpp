// SPDX-License-Identifier: MIT
#include "tests/render/GLTest.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/sdl/SdlAudio.h"
#include "engine/director/Director.h"
#include "engine/font/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"
#include "tests/render/Fixtures.h"

namespace render_test {
namespace {

void* loader(const char* name) {
    return SDL_GL_GetProcAddress(name);
}
}  // namespace

std::string GLTest::sFixtures;
std::unique_ptr<engine::Backends> GLTest::sBackends;

void GLTest::SetUpTestSuite() {
    // In-process tests draw without a display; the window tests of the command use Xvfb.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Loaded once and kept: a GL driver unloaded before the leak check leaves the memory
    // it holds looking leaked, with no module to name in the report.
    static bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    ASSERT_TRUE(glLoaded) << SDL_GetError();
    if (sFixtures.empty()) {
        sFixtures = writeFixtures();
    }
    auto font = engine::SdlFont::create();
    ASSERT_NE(font, nullptr);
    sBackends = std::make_unique<engine::Backends>();
    sBackends->font = std::move(font);
    sBackends->platform = std::make_unique<engine::SdlPlatform>();
}

void GLTest::TearDownTestSuite() {
    sBackends.reset();
    std::error_code ignored;
    std::filesystem::remove_all(sFixtures, ignored);
    sFixtures.clear();
}

void GLTest::SetUp() {
    engine::Director::reset();
    engine::clearResourceCaches();
    engine::files().setRoot(sFixtures);
    engine::files().clearSearchPaths();
    engine::director().setAnimationInterval(1.0f / 60);
    openWindow(1280, 720);
}

void GLTest::TearDown() {
    sBackends->watchPictures(nullptr);
    closeWindow();
    engine::Director::reset();
    engine::clearResourceCaches();
}

void GLTest::prefetchNamedPictures() {
    sBackends->watchPictures([this](const std::string& path, bool ahead) {
        renderer().textures().prefetch(path, ahead);
    });
}

void GLTest::closeWindow() {
    mRenderer.reset();
    engine::director().setOpenGLView(nullptr);
    mWindow = nullptr;
}

void GLTest::openWindow(int width, int height) {
    closeWindow();
    desktop::Window::Config config;
    config.width = width;
    config.height = height;
    config.hidden = true;
    std::string error;
    auto w = desktop::Window::open("render test", config, error);
    ASSERT_NE(w, nullptr) << error;
    const char* missing = nullptr;
    ASSERT_TRUE(mGl.load(loader, &missing)) << missing;
    mRenderer = engine::gl::GLRenderer::create(mGl, w->isEs(), error);
    ASSERT_NE(mRenderer, nullptr) << error;
    mWindow = w.get();
    w->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NoBorder);
    engine::director().setOpenGLView(std::move(w));
}

engine::gl::Pixels GLTest::draw() {
    engine::director().setRenderer(mRenderer.get());
    engine::director().render();
    engine::director().setRenderer(nullptr);
    engine::gl::Pixels out;
    out.rgba = mRenderer->readPixels(out.width, out.height);
    return out;
}

void GLTest::drawFrames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::director().mainLoop();
        draw();
    }
}

const engine::gl::Region* GLTest::placed(const std::string& file) {
    return mRenderer->textures().placed(engine::files().fullPathFor(file));
}

Px pixelAt(const engine::gl::Pixels& p, int x, int y) {
    const std::uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return {c[0], c[1], c[2]};
}

::testing::AssertionResult near(Px a, Px e, int tolerance) {
    if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
        std::abs(a.b - e.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << a.r << ", " << a.g << ", " << a.b << "), expected (" << e.r << ", "
           << e.g << ", " << e.b << ")";
}

int largestDifference(const engine::gl::Pixels& a, const engine::gl::Pixels& b) {
    int most = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
        most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    }
    return most;
}

::testing::AssertionResult matchesReference(const engine::gl::Pixels& frame,
                                            const std::string& name, int tolerance) {
    std::string path = std::string(TAVENOR_SOURCE_DIR) + "/tests/render/reference/" + name + ".png";
    std::string error;
    const char* update = std::getenv("TAVENOR_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        if (!engine::writePng(path, frame.width, frame.height, frame.rgba, error)) {
            return ::testing::AssertionFailure() << "cannot write " << path << ": " << error;
        }
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    engine::gl::Pixels ref;
    if (!engine::readPng(path, ref, error)) {
        return ::testing::AssertionFailure() << "no reference " << path << ": " << error;
    }
    if (ref.width != frame.width || ref.height != frame.height) {
        return ::testing::AssertionFailure() << "frame is " << frame.width << " x " << frame.height
                                             << ", reference " << ref.width << " x " << ref.height;
    }
    int worst = 0;
    long off = 0;
    for (size_t i = 0; i < ref.rgba.size(); ++i) {
        if (i % 4 == 3) {
            continue;
        }
        int d = std::abs(ref.rgba[i] - frame.rgba[i]);
        worst = std::max(worst, d);
        off += d > tolerance;
    }
    if (off == 0) {
        return ::testing::AssertionSuccess();
    }
    // Left beside the build for a look.
    std::string actual = std::filesystem::current_path().string() + "/" + name + ".actual.png";
    engine::writePng(actual, frame.width, frame.height, frame.rgba, error);
    return ::testing::AssertionFailure()
           << off << " channel values differ by more than " << tolerance << " from " << path
           << " (worst " << worst << "); the frame is in " << actual;
}

::testing::AssertionResult looksLikeTheDirectDraw(const engine::gl::Pixels& scaled,
                                                  const engine::gl::Pixels& direct) {
    constexpr int kClose = 16;
    constexpr double kMostFarOff = 0.005;
    constexpr double kMostMean = 0.4;
    if (scaled.width != direct.width || scaled.height != direct.height) {
        return ::testing::AssertionFailure() << "the frames differ in size";
    }
    int worst = 0;
    long far = 0, sum = 0, values = 0;
    for (size_t i = 0; i < direct.rgba.size(); ++i) {
        if (i % 4 == 3) {
            continue;
        }
        int d = std::abs(scaled.rgba[i] - direct.rgba[i]);
        worst = std::max(worst, d);
        far += d > kClose;
        sum += d;
        ++values;
    }
    double farOff = static_cast<double>(far) / static_cast<double>(values);
    double mean = static_cast<double>(sum) / static_cast<double>(values);
    if (farOff <= kMostFarOff && mean <= kMostMean) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << farOff * 100 << " % of the channel values differ by more than " << kClose
           << " (worst " << worst << "), mean difference " << mean;
}

}  // namespace render_test
