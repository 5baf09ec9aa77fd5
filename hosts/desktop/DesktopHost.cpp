// SPDX-License-Identifier: MIT
#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/OpeningAudio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/font/sdl/SdlFont.h"
#include "engine/platform/Backends.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GLRenderer.h"
#include "hosts/desktop/EventRouter.h"
#include "hosts/desktop/Letterbox.h"
#include "hosts/desktop/Screenshots.h"
#include "hosts/desktop/SessionBus.h"
#include "hosts/desktop/StepClock.h"
#include "hosts/desktop/Window.h"
#include "hosts/headless/EndSignals.h"
#include "hosts/headless/Session.h"

namespace desktop {
namespace {

constexpr int kMaxCatchUpSteps = 5;

void* glLoader(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

// --stats: what the frames cost, once a second and at the end.
class StatsLine {
  public:
    explicit StatsLine(bool on) : mOn(on) {}
    // One frame drawn in `seconds` of the CPU's time (collecting, drawing, and reading or
    // swapping the picture).
    void frameDrawn(const engine::gl::FrameStats& s, double seconds) {
        mLast = s;
        ++mFrames;
        mDrawSeconds += seconds;
    }
    void tick(Uint64 now, bool force = false) {
        double seconds = static_cast<double>(now - mSince) / SDL_GetPerformanceFrequency();
        if (!mOn || (!force && seconds < 1.0)) {
            return;
        }
        std::fprintf(stderr,
                     "stats: %d frames drawn in %.2f s (%.1f ms each); last frame: %d draw "
                     "calls, %d texture binds, %d quads (%d not drawn), %.2f screens drawn\n",
                     mFrames, seconds, mFrames ? mDrawSeconds * 1000 / mFrames : 0.0,
                     mLast.drawCalls, mLast.textureBinds, mLast.quads, mLast.culled, mLast.screens);
        mFrames = 0;
        mDrawSeconds = 0;
        mSince = now;
    }

  private:
    bool mOn;
    engine::gl::FrameStats mLast;
    int mFrames = 0;
    double mDrawSeconds = 0;
    Uint64 mSince = SDL_GetPerformanceCounter();
};

double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Shuts the game controllers down when it goes, after the engine's backends. The video
// system is left to the process's exit: shutting it down unloads the GL driver, and what the
// driver keeps for itself would then show as leaks.
struct ControllerSubsystem {
    ~ControllerSubsystem() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
};

// The sound device, opening on a thread of its own while the GL driver loads and the first
// frame is drawn: opening it, or failing to, can take a tenth of a second. Null when muted.
std::unique_ptr<engine::OpeningAudio> startOpeningAudio(const host::Options& options) {
    if (options.mute) {
        return nullptr;
    }
    return std::make_unique<engine::OpeningAudio>([] { return engine::SdlAudio::open(); });
}

// The music, the system font and the platform services the game asks for.
void installPlatform(const host::Options& options, engine::Backends& backends,
                     std::unique_ptr<engine::OpeningAudio> music) {
    if (options.mute) {
        engine::logTagged(engine::LogLevel::Info, "audio", "audio: muted");
    }
    if (auto font = engine::SdlFont::create()) {
        backends.font = std::move(font);
    }
    backends.platform = std::make_unique<engine::SdlPlatform>();
    if (music) {
        backends.audio = std::move(music);
    }
}

// The window the launch opens through the view factory; a failure is reported in
// windowError and leaves window null.
void installWindowFactory(const host::Options& options, engine::Backends& backends, Window*& window,
                          std::string& windowError) {
    backends.views.set([&](const std::string& title) -> std::unique_ptr<engine::GLView> {
        Window::Config config;
        config.width = options.windowWidth;
        config.height = options.windowHeight;
        config.fullscreen = options.fullscreen;
        auto w = Window::open(title, config, windowError);
        if (!w) {
            // The launch goes on with a bare view; the host stops right after it.
            return std::make_unique<engine::GLView>(
                title,
                engine::Size(static_cast<float>(config.width), static_cast<float>(config.height)));
        }
        // The screens are laid out for 16:9. A window of another shape shows the whole
        // design area between black bars rather than cutting off the counters at its
        // edges; the TV keeps the game's cover.
        w->fixPolicy(engine::ResolutionPolicy::ShowAll);
        window = w.get();
        return w;
    });
}

// The GL entry points and the renderer over the window's context; null (after saying why)
// when either is missing.
engine::gl::GLRenderer* startRenderer(engine::Backends& backends, const Window& window,
                                      engine::gl::Functions& gl) {
    const char* missing = nullptr;
    if (!gl.load(glLoader, &missing)) {
        std::fprintf(stderr, "tavenor: the GL context lacks %s\n", missing);
        return nullptr;
    }
    std::string error;
    std::unique_ptr<engine::gl::GLRenderer> made =
        engine::gl::GLRenderer::create(gl, window.isEs(), error);
    if (!made) {
        std::fprintf(stderr, "tavenor: %s\n", error.c_str());
        return nullptr;
    }
    engine::gl::GLRenderer& renderer = *made;
    backends.renderer = std::move(made);
    // Drawing at the design size and scaling once measured dearer than drawing at the
    // window's size (docs/desktop.md), so it is only asked for.
    const char* scaleOnce = std::getenv("TAVENOR_SCALE_ONCE");
    renderer.setScaleOnce(scaleOnce && std::strcmp(scaleOnce, "1") == 0);
    // Pictures start decoding when a screen is built, not at its first draw.
    backends.watchPictures([&renderer](const std::string& path, bool ahead) {
        renderer.textures().prefetch(path, ahead);
    });
    engine::logTagged(engine::LogLevel::Info, "video", "video: %s on %s (%s)",
                      reinterpret_cast<const char*>(gl.GetString(GL_VERSION)),
                      reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)),
                      SDL_GetCurrentVideoDriver());
    return &renderer;
}

// One pass over the window's events: false when the window asks to quit.
bool handleEvents(EventRouter& router, Window& window) {
    HostRequests req;
    SDL_Event e;
    if (router.inBackground()) {
        // Nothing runs in the background; wait for the window to come back.
        if (SDL_WaitEventTimeout(&e, 250)) {
            router.handle(e, req);
        }
    }
    while (SDL_PollEvent(&e)) {
        router.handle(e, req);
    }
    if (req.quit) {
        return false;
    }
    if (req.toggleFullscreen) {
        window.toggleFullscreen();
    }
    if (req.resized) {
        window.syncFrameSize();
    }
    return true;
}

// The frame loop until the run ends: whole steps of game time, a drawing per display frame
// (or, offscreen, back to back on game time), screenshots when due; false when one failed.
// The music starts once the sound device has opened, after a frame and never before the
// first, which then has the cores to itself.
bool runFrames(const host::Options& options, host::Session& session, Window& window,
               engine::gl::Functions& gl, engine::gl::GLRenderer& renderer, bool offscreen,
               engine::OpeningAudio* music) {
    auto& director = engine::director();
    auto pollMusic = [music] {
        if (music) {
            music->poll();
        }
    };
    Screenshots shots(options.screenshots);
    StatsLine stats(options.stats);
    EventRouter router;
    bool ok = true;
    // The director draws at the end of every step it runs; the host draws once per
    // display frame instead, so steps run without the renderer.
    auto draw = [&] {
        Uint64 start = SDL_GetPerformanceCounter();
        director.setRenderer(&renderer);
        director.render();
        director.setRenderer(nullptr);
        clearBars(gl, window);
        gl.Finish();  // software GL works here, so the time counts the drawing itself
        stats.frameDrawn(renderer.lastFrame(), secondsSince(start));
    };
    auto shootIfDue = [&] {
        if (shots.due(director.gameTime())) {
            draw();
            ok = shots.take(renderer, director.gameTime()) && ok;
        }
    };
    const bool limited = offscreen || options.runFor.has_value();
    const double end = offscreen ? session.runForSeconds() : options.runFor.value_or(0);
    auto timeUp = [&] { return limited && session.clockTime() >= end - 1e-9; };

    shootIfDue();
    const double step = session.frameSeconds();
    StepClock clock(step, kMaxCatchUpSteps);
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    // Without vsync (a GLX path that refuses a swap interval, Xvfb) the loop paces itself
    // to one display frame per step, against a deadline so that rounding does not drift.
    const Uint64 period = static_cast<Uint64>(step * ticksPerSecond);
    Uint64 deadline = last + period;
    bool running = true;
    while (running && !host::endSignalled() && !session.finished() && !director.hasEnded() &&
           !timeUp()) {
        if (!handleEvents(router, window)) {
            break;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (router.inBackground()) {
            clock.reset();
            pollMusic();
            continue;
        }
        int steps = offscreen ? 1 : clock.advance(elapsed);
        for (int i = 0; i < steps && running && !timeUp(); ++i) {
            running = session.runFrame();
            shootIfDue();
        }
        if (offscreen) {
            // No one watches: draw only what the counters need, once a second of game time.
            if (options.stats && director.frameCount() % 60 == 0) {
                draw();
                stats.tick(SDL_GetPerformanceCounter());
            }
        } else {
            draw();
            window.swap();
            stats.tick(SDL_GetPerformanceCounter());
            Uint64 after = SDL_GetPerformanceCounter();
            if (after < deadline) {
                SDL_Delay(static_cast<Uint32>(static_cast<double>(deadline - after) * 1000 /
                                              ticksPerSecond));
            }
            deadline = std::max(deadline + period, SDL_GetPerformanceCounter());
        }
        pollMusic();
    }
    session.finish();
    stats.tick(SDL_GetPerformanceCounter(), true);
    if (shots.pending()) {
        std::fprintf(stderr, "tavenor: the run ended before the screenshot time of %s\n",
                     shots.missed().c_str());
        ok = false;
    }
    return ok;
}

}  // namespace

int run(const host::Options& options) {
    Window::nameTheApp();
    skipSessionBusLaunch();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tavenor: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    // After SDL's own SIGINT and SIGTERM handlers, so that ours, which also take SIGHUP, win.
    host::installEndSignals();
    ControllerSubsystem controllers;
    engine::Backends backends;
    std::unique_ptr<engine::OpeningAudio> music = startOpeningAudio(options);
    engine::OpeningAudio* musicOpening = music.get();
    // Loaded once for the whole run, so that the driver stays until the process ends.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        std::fprintf(stderr, "tavenor: cannot load GL: %s\n", SDL_GetError());
        return 1;
    }
    // Without a display SDL draws offscreen: nobody can watch or close the window, so the
    // run goes back to back on game time, like the headless one, and ends at --run-for.
    const bool offscreen = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    if (offscreen) {
        engine::logTagged(engine::LogLevel::Info, "video",
                          "video: no display, drawing offscreen without pacing");
    }

    installPlatform(options, backends, std::move(music));
    Window* window = nullptr;
    std::string windowError;
    installWindowFactory(options, backends, window, windowError);
    host::Session session;
    if (!session.start(options)) {
        std::fprintf(stderr, "%s\n", session.error().c_str());
        return session.exitStatus();
    }
    if (!window) {
        std::fprintf(stderr, "tavenor: %s\n", windowError.c_str());
        return 1;
    }
    engine::gl::Functions gl;
    engine::gl::GLRenderer* renderer = startRenderer(backends, *window, gl);
    if (!renderer) {
        return 1;
    }
    return runFrames(options, session, *window, gl, *renderer, offscreen, musicOpening) ? 0 : 1;
}

}  // namespace desktop
