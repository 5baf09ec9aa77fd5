// SPDX-License-Identifier: MIT
#include "hosts/android/AndroidHost.h"

#include "app/GameApplication.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Backends.h"
#include "engine/view/GLView.h"
#include "hosts/android/KeyInput.h"

namespace android_host {
namespace {
constexpr int kMaxCatchUpSteps = 5;
}

AndroidHost::AndroidHost(host::Options options, EglContext::Kind kind, SurfaceMaker makeSurface)
    : mOptions(std::move(options)),
      mKind(kind),
      mMakeSurface(std::move(makeSurface)),
      mClock(static_cast<double>(app::kFrameInterval), kMaxCatchUpSteps) {}

AndroidHost::~AndroidHost() {
    if (!mLifecycle.destroyed()) {
        for (Action a : mLifecycle.handle(Event::Destroy)) {
            perform(a);
        }
    }
    mRenderer.reset();
    mEgl.close();
}

bool AndroidHost::finished() const {
    // The director is the process's: before this game's launch its end is the last game's.
    return mFailed || mLifecycle.destroyed() ||
           (mSession && (mSession->finished() || engine::director().hasEnded()));
}

bool AndroidHost::key(int action, int keyCode, int repeatCount) {
    auto press = translateKey(action, keyCode, repeatCount);
    if (press.code && running()) {
        mKeys.emplace_back(*press.code, press.pressed);
    }
    return press.handled;
}

void AndroidHost::setWindowSize(int width, int height) {
    mWindowWidth = width;
    mWindowHeight = height;
}

void AndroidHost::lowMemory() {
    if (!mRenderer) {
        return;
    }
    auto freed = mRenderer->textures().freeRebuildable();
    engine::logTagged(engine::LogLevel::Info, "main",
                      "low memory: freed %d pictures not on screen, %d decoded ahead, %d lines "
                      "of text; %zu KiB of textures, %zu KiB of pixels",
                      freed.pictures, freed.decoded, freed.textLines, freed.textureBytes / 1024,
                      freed.decodedBytes / 1024);
}

void AndroidHost::fail(std::string message) {
    engine::logTagged(engine::LogLevel::Error, "main", "%s", message.c_str());
    if (mError.empty()) {
        mError = std::move(message);
    }
    mFailed = true;
}

void AndroidHost::handle(Event event) {
    for (Action a : mLifecycle.handle(event)) {
        perform(a);
    }
}

bool AndroidHost::makeRenderer() {
    mRenderer.reset();
    const char* missing = nullptr;
    if (!mGl.load(EglContext::proc, &missing)) {
        fail(std::string("the GL context lacks ") + missing);
        return false;
    }
    std::string error;
    mRenderer = engine::gl::GLRenderer::create(mGl, true, error);
    if (!mRenderer) {
        fail(error);
        return false;
    }
    return true;
}

void AndroidHost::syncViewSize() {
    int w = mWindowWidth, h = mWindowHeight;
    engine::GLView* view = engine::director().getOpenGLView();
    if (view && ((w > 0 && h > 0) || mEgl.surfaceSize(w, h))) {
        view->setFrameSize(engine::Size(static_cast<float>(w), static_cast<float>(h)));
    }
}

void AndroidHost::perform(Action action) {
    // After a failure only the way out is taken.
    if (mFailed && action != Action::DropSurface && action != Action::EndGame) {
        return;
    }
    std::string error;
    switch (action) {
        case Action::MakeSurface:
            if (!mEgl.hasContext() && !mEgl.open(mKind, error)) {
                fail(error);
                return;
            }
            if (!mMakeSurface(mEgl, error)) {
                if (!mEgl.lost()) {
                    fail(error);
                    return;
                }
                handle(Event::ContextLost);
                return;
            }
            if (!mRenderer && !makeRenderer()) {
                return;
            }
            syncViewSize();
            break;
        case Action::DropSurface:
            mEgl.detachSurface();
            break;
        case Action::Resize:
            syncViewSize();
            break;
        case Action::RemakeContext:
            // The old textures went with the context; the new cache decodes each picture
            // again the first time it is drawn.
            mRenderer.reset();
            mEgl.close();
            if (!mEgl.open(mKind, error) || !mMakeSurface(mEgl, error)) {
                fail(error);
                return;
            }
            if (makeRenderer()) {
                syncViewSize();
            }
            break;
        case Action::Launch: {
            int w = mWindowWidth, h = mWindowHeight;
            if (w <= 0 || h <= 0) {
                mEgl.surfaceSize(w, h);
            }
            engine::ViewMaker& views = engine::backends().views;
            views.set([w, h](const std::string& title) {
                return std::make_unique<engine::GLView>(
                    title, engine::Size(static_cast<float>(w), static_cast<float>(h)));
            });
            mSession = std::make_unique<host::Session>();
            if (!mSession->start(mOptions)) {
                fail(mSession->error());
            }
            views.set(nullptr);
            break;
        }
        case Action::EnterBackground:
            if (auto* app = engine::Application::getInstance()) {
                app->applicationDidEnterBackground();
            }
            if (mFrontListener) {
                mFrontListener(false);
            }
            break;
        case Action::EnterForeground:
            if (auto* app = engine::Application::getInstance()) {
                app->applicationWillEnterForeground();
            }
            if (mFrontListener) {
                mFrontListener(true);
            }
            break;
        case Action::StartFrames:
            // Time away does not count as game time.
            mClock.reset();
            break;
        case Action::StopFrames:
            mClock.reset();
            mKeys.clear();  // keys not yet seen are not acted on at the return
            break;
        case Action::EndGame:
            if (mSession) {
                mSession->finish();
            }
            break;
    }
}

void AndroidHost::frame(double elapsed) {
    if (!running() || finished() || !mRenderer || !mEgl.hasSurface()) {
        return;
    }
    auto& director = engine::director();
    int steps = mClock.advance(elapsed);
    if (steps > 0) {
        for (auto [code, pressed] : mKeys) {
            director.queueKey(code, pressed);
        }
        mKeys.clear();
    }
    for (int i = 0; i < steps && !finished(); ++i) {
        mSession->runFrame();
    }
    if (finished()) {
        return;
    }
    director.setRenderer(mRenderer.get());
    director.render();
    director.setRenderer(nullptr);
    if (!mEgl.swap()) {
        handle(Event::ContextLost);
    }
}

}  // namespace android_host
