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
#include "engine/platform/Backends.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GLRenderer.h"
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
        if (auto font = engine::SdlFont::create()) {
            mBackends.font = std::move(font);
        }
        mBackends.platform = std::make_unique<engine::SdlPlatform>();
        mBackends.views.set([this, width, height](const std::string& title) {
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
        std::unique_ptr<engine::gl::GLRenderer> made =
            engine::gl::GLRenderer::create(gl, mWindow->isEs(), error);
        if (!made) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            return false;
        }
        renderer = made.get();
        mBackends.renderer = std::move(made);
        mBackends.watchPictures([this](const std::string& path, bool ahead) {
            renderer->textures().prefetch(path, ahead);
        });
        return true;
    }
    ~RenderRun() {
        session.finish();
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }

    // Collects and draws the director's frame.
    void draw() {
        engine::director().setRenderer(renderer);
        engine::director().render();
        engine::director().setRenderer(nullptr);
    }
    desktop::Window& window() { return *mWindow; }

  private:
    // Before the session, so that the game has finished when they go.
    engine::Backends mBackends;

  public:
    host::Session session;
    engine::gl::Functions gl;
    engine::gl::GLRenderer* renderer = nullptr;  // held by the backends

  private:
    desktop::Window* mWindow = nullptr;
    std::filesystem::path mDir;
};

inline double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace bench
