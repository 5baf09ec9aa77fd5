// SPDX-License-Identifier: MIT
#pragma once

// A run of the game for the render benchmarks: SDL's video (offscreen unless SDL_VIDEODRIVER
// says otherwise), a hidden window of the given size, the system font, a session on a fresh
// store with the given script and arguments, and the GL renderer.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/font/FontBackend.h"
#include "engine/font/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/res/PictureWatch.h"
#include "hosts/desktop/Window.h"
#include "hosts/headless/Options.h"
#include "hosts/headless/Session.h"

namespace bench {

inline void* glLoader(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

class RenderRun {
  public:
    // False with a line on stderr when anything is missing.
    bool start(int width, int height, const std::string& script,
               const std::vector<std::string>& extraArgs) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
            std::fprintf(stderr, "bench: no video: %s\n", SDL_GetError());
            return false;
        }
        // The desktop's pictures and text, without its music.
        engine::setFontBackend(engine::SdlFont::create());
        engine::setPlatform(std::make_unique<engine::SdlPlatform>());
        engine::GLView::setFactory([this, width, height](const std::string& title) {
            desktop::Window::Config config;
            config.width = width;
            config.height = height;
            config.hidden = true;
            std::string error;
            auto w = desktop::Window::open(title, config, error);
            mWindow = w.get();
            return std::unique_ptr<engine::GLView>(std::move(w));
        });
        mDir = std::filesystem::temp_directory_path() /
               ("tavenor-bench-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir);
        std::ofstream(mDir / "keys.txt") << script;
        std::vector<std::string> args = {"--assets",
                                         TAVENOR_SOURCE_DIR "/assets",
                                         "--store",
                                         (mDir / "save.db").string(),
                                         "--mute",
                                         "--seed",
                                         "7",
                                         "--now",
                                         "2026-12-23T10:00:00",
                                         "--script",
                                         (mDir / "keys.txt").string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        host::ParseResult parsed = host::parseOptions(args);
        if (!parsed.error.empty() || !session.start(parsed.options) || !mWindow) {
            std::fprintf(stderr, "bench: %s%s\n", parsed.error.c_str(), session.error().c_str());
            return false;
        }
        const char* missing = nullptr;
        if (!gl.load(glLoader, &missing)) {
            std::fprintf(stderr, "bench: the GL context lacks %s\n", missing);
            return false;
        }
        std::string error;
        renderer = engine::gl::GLRenderer::create(gl, mWindow->isEs(), error);
        if (!renderer) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            return false;
        }
        engine::setPictureWatcher([this](const std::string& path, bool ahead) {
            renderer->textures().prefetch(path, ahead);
        });
        return true;
    }
    ~RenderRun() {
        engine::setPictureWatcher(nullptr);
        session.finish();
        engine::director().setRenderer(nullptr);
        renderer.reset();
        if (mWindow) {
            mWindow->close();
        }
        engine::director().setOpenGLView(nullptr);
        engine::GLView::setFactory(nullptr);
        engine::setPlatform(nullptr);
        engine::setFontBackend(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }

    // Collects and draws the director's frame.
    void draw() {
        engine::director().setRenderer(renderer.get());
        engine::director().render();
        engine::director().setRenderer(nullptr);
    }
    desktop::Window& window() { return *mWindow; }

    host::Session session;
    engine::gl::Functions gl;
    std::unique_ptr<engine::gl::GLRenderer> renderer;

  private:
    desktop::Window* mWindow = nullptr;
    std::filesystem::path mDir;
};

inline double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace bench
