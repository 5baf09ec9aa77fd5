// SPDX-License-Identifier: MIT
// The activity's entry point. Every callback, key and frame arrives on the activity's own
// thread: the input queue is attached to its looper and frames come from its
// choreographer, so the game needs no thread of its own and no locks.
#include <android/choreographer.h>
#include <android/configuration.h>
#include <android/input.h>
#include <android/looper.h>
#include <android/native_activity.h>
#include <android/native_window.h>
#include <android/window.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/font/stb/StbFont.h"
#include "engine/platform/Backends.h"
#include "hosts/android/AndroidAudio.h"
#include "hosts/android/AndroidHost.h"
#include "hosts/android/AndroidPlatform.h"
#include "hosts/android/BufferGeometry.h"
#include "hosts/android/FrameTimes.h"
#include "hosts/android/KeyInput.h"
#include "hosts/android/native/AssetManagerSource.h"
#include "hosts/android/native/JniMusic.h"
#include "hosts/android/native/MetaData.h"
#include "hosts/android/native/SystemLog.h"
#include "hosts/android/native/Vsync.h"

namespace {

using android_host::Event;

static_assert(android_host::kKeyActionDown == AKEY_EVENT_ACTION_DOWN);
static_assert(android_host::kKeyActionUp == AKEY_EVENT_ACTION_UP);
static_assert(android_host::kKeycodeBack == AKEYCODE_BACK);

// The system's fonts with Chinese glyphs, newest first; the last has Latin only.
const std::vector<std::string> kSystemFonts = {
    "/system/fonts/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansSC-Regular.otf",
    "/system/fonts/DroidSansFallbackFull.ttf", "/system/fonts/DroidSansFallback.ttf",
    "/system/fonts/Roboto-Regular.ttf"};

struct Game {
    ANativeActivity* activity = nullptr;
    ANativeWindow* window = nullptr;
    AInputQueue* input = nullptr;
    // The fonts, the files and the music, until the activity is destroyed (the game itself
    // may outlive it by a posted frame).
    std::unique_ptr<engine::Backends> backends;
    std::unique_ptr<android_host::AndroidHost> host;
    android_host::MusicPlayer* music = nullptr;  // owned by the backends' audio
    bool nativeResolution = false;
    int format = 0;  // the EGL configuration's pixel format
    bool framePosted = false;
    bool finishing = false;
    bool screenOn = false;
    bool destroyed = false;  // a frame callback still due frees it
    android_host::Vsync vsync;
    android_host::FrameTimes times;
};

// Null once the activity is destroyed: late callbacks find no game.
Game* game(ANativeActivity* a) {
    return static_cast<Game*>(a->instance);
}

// The window's buffers for its present size (see bufferFor), and the host told their size.
void fitBuffers(Game* g) {
    if (!g->window) {
        return;
    }
    // Back to the window's own size first, to read it.
    ANativeWindow_setBuffersGeometry(g->window, 0, 0, g->format);
    int w = ANativeWindow_getWidth(g->window), h = ANativeWindow_getHeight(g->window);
    auto design = app::kDesignResolution;
    android_host::BufferSize b = android_host::bufferFor(
        w, h, static_cast<int>(design.width), static_cast<int>(design.height), g->nativeResolution);
    if (b.width > 0 &&
        ANativeWindow_setBuffersGeometry(g->window, b.width, b.height, g->format) != 0) {
        engine::logTagged(engine::LogLevel::Warn, "main",
                          "the window refused buffers of %dx%d; drawing at %dx%d", b.width,
                          b.height, w, h);
    }
    g->host->setWindowSize(ANativeWindow_getWidth(g->window), ANativeWindow_getHeight(g->window));
}

void onFrame64(int64_t frameTimeNanos, void* data);
void onFrame32(long frameTimeNanos, void* data);

void postFrame(Game* g) {
    if (!g->framePosted && g->host->running()) {
        g->framePosted = true;
        g->vsync.post(onFrame64, onFrame32, g);
    }
}

// After every event and frame: frames run while the game does, the screen stays on while it
// is in front, and the activity goes when the game ends.
void settle(Game* g) {
    bool running = g->host->running();
    if (running != g->screenOn) {
        g->screenOn = running;
        ANativeActivity_setWindowFlags(g->activity, running ? AWINDOW_FLAG_KEEP_SCREEN_ON : 0,
                                       running ? 0 : AWINDOW_FLAG_KEEP_SCREEN_ON);
    }
    if (g->host->finished()) {
        if (!g->finishing) {
            g->finishing = true;
            if (!g->host->error().empty()) {
                android_host::showLine(g->activity, "Tavenor cannot start: " + g->host->error());
            }
            ANativeActivity_finish(g->activity);
        }
        return;
    }
    if (!running) {
        g->times.restart();  // time away is no frame time
    }
    postFrame(g);
}

// The vsync's callback, `elapsed` seconds after the last one.
void onFrame(Game* g, double elapsed) {
    g->framePosted = false;
    if (g->destroyed) {
        delete g;  // a posted callback cannot be taken back
        return;
    }
    if (g->host->running()) {
        g->host->frame(elapsed);
    }
    settle(g);
}

void onFrame64(int64_t frameTimeNanos, void* data) {
    auto* g = static_cast<Game*>(data);
    onFrame(g, g->times.at64(frameTimeNanos));
}

void onFrame32(long frameTimeNanos, void* data) {
    auto* g = static_cast<Game*>(data);
    onFrame(g, g->times.at32(frameTimeNanos));
}

void handle(ANativeActivity* a, Event e) {
    if (Game* g = game(a)) {
        g->host->handle(e);
        settle(g);
    }
}

int onInput(int, int, void* data) {
    auto* g = static_cast<Game*>(data);
    AInputEvent* event = nullptr;
    while (g->input && AInputQueue_getEvent(g->input, &event) >= 0) {
        if (AInputQueue_preDispatchEvent(g->input, event)) {
            continue;
        }
        int handled = 0;
        if (AInputEvent_getType(event) == AINPUT_EVENT_TYPE_KEY) {
            handled = g->host->key(AKeyEvent_getAction(event), AKeyEvent_getKeyCode(event),
                                   AKeyEvent_getRepeatCount(event))
                          ? 1
                          : 0;
        }
        AInputQueue_finishEvent(g->input, event, handled);
    }
    return 1;  // keep listening
}

void onStart(ANativeActivity* a) {
    handle(a, Event::Start);
}
void onResume(ANativeActivity* a) {
    handle(a, Event::Resume);
}
void onPause(ANativeActivity* a) {
    handle(a, Event::Pause);
}
void onStop(ANativeActivity* a) {
    handle(a, Event::Stop);
}
void* onSaveInstanceState(ANativeActivity*, size_t* size) {
    *size = 0;  // the game keeps its own save
    return nullptr;
}
void onWindowFocusChanged(ANativeActivity* a, int hasFocus) {
    handle(a, hasFocus ? Event::FocusGained : Event::FocusLost);
}
void onWindowCreated(ANativeActivity* a, ANativeWindow* window) {
    if (Game* g = game(a)) {
        g->window = window;
        handle(a, Event::WindowCreated);
    }
}
// The window's size is read from the window itself: the surface tells its new size only
// after the next swap.
void onWindowResized(ANativeActivity* a, ANativeWindow*) {
    if (Game* g = game(a)) {
        fitBuffers(g);
        handle(a, Event::WindowResized);
    }
}
void onContentRectChanged(ANativeActivity* a, const ARect*) {
    onWindowResized(a, nullptr);
}
void onWindowDestroyed(ANativeActivity* a, ANativeWindow*) {
    if (Game* g = game(a)) {
        handle(a, Event::WindowDestroyed);
        g->window = nullptr;
    }
}
void onInputQueueCreated(ANativeActivity* a, AInputQueue* queue) {
    if (Game* g = game(a)) {
        g->input = queue;
        AInputQueue_attachLooper(queue, ALooper_forThread(), ALOOPER_POLL_CALLBACK, onInput, g);
    }
}
void onInputQueueDestroyed(ANativeActivity* a, AInputQueue* queue) {
    if (Game* g = game(a)) {
        AInputQueue_detachLooper(queue);
        g->input = nullptr;
    }
}
// The language, the font size or the density changed: the activity stays (the manifest
// lists them all), and the game keeps running as it was; the window tells a new size apart.
void onConfigurationChanged(ANativeActivity* a) {
    if (!game(a)) {
        return;
    }
    AConfiguration* config = AConfiguration_new();
    AConfiguration_fromAssetManager(config, a->assetManager);
    char language[3] = {}, country[3] = {};
    AConfiguration_getLanguage(config, language);
    AConfiguration_getCountry(config, country);
    engine::logTagged(engine::LogLevel::Info, "main", "configuration changed: %s-%s, density %d",
                      language, country, AConfiguration_getDensity(config));
    AConfiguration_delete(config);
}
void onLowMemory(ANativeActivity* a) {
    if (Game* g = game(a)) {
        g->host->lowMemory();
    }
}
void onDestroy(ANativeActivity* a) {
    Game* g = game(a);
    if (!g) {
        return;
    }
    if (g->input) {
        AInputQueue_detachLooper(g->input);
        g->input = nullptr;
    }
    g->host->handle(Event::Destroy);
    g->host.reset();
    g->backends.reset();
    engine::setLogSink(nullptr);
    a->instance = nullptr;
    if (g->framePosted) {
        g->destroyed = true;
    } else {
        delete g;
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ANativeActivity_onCreate(
    ANativeActivity* activity, void*, size_t) {
    android_host::logToSystem();
    auto* g = new Game;
    g->activity = activity;
    activity->instance = g;
    g->nativeResolution = android_host::metaDataFlag(activity, "tavenor.native_resolution", false);

    g->backends = std::make_unique<engine::Backends>();
    g->backends->font = std::make_unique<engine::StbFont>(kSystemFonts);
    auto music = std::make_unique<android_host::JniMusic>(activity);
    g->music = music.get();
    g->backends->audio = std::make_unique<android_host::AndroidAudio>(std::move(music));
    g->backends->platform = std::make_unique<android_host::AndroidPlatform>(
        std::make_unique<android_host::AssetManagerSource>(activity->assetManager));

    host::Options options;
    options.assets = ".";  // the root of the package's assets
    std::string data = activity->internalDataPath ? activity->internalDataPath : "";
    std::error_code ignored;
    std::filesystem::create_directories(data, ignored);
    options.store = data + "/save.db";
    g->host = std::make_unique<android_host::AndroidHost>(
        options, android_host::EglContext::Kind::Window,
        [g](android_host::EglContext& egl, std::string& error) {
            if (!g->window) {
                error = "no window";
                return false;
            }
            // The window's buffers take the configuration's pixel format.
            g->format = egl.nativeVisual();
            fitBuffers(g);
            return egl.attachWindow(g->window, error);
        });
    g->host->setFrontListener([g](bool inFront) {
        if (inFront) {
            g->music->resume();
        } else {
            g->music->pause();
        }
    });

    ANativeActivityCallbacks* cb = activity->callbacks;
    cb->onStart = onStart;
    cb->onResume = onResume;
    cb->onPause = onPause;
    cb->onStop = onStop;
    cb->onSaveInstanceState = onSaveInstanceState;
    cb->onDestroy = onDestroy;
    cb->onWindowFocusChanged = onWindowFocusChanged;
    cb->onNativeWindowCreated = onWindowCreated;
    cb->onNativeWindowResized = onWindowResized;
    cb->onNativeWindowDestroyed = onWindowDestroyed;
    cb->onInputQueueCreated = onInputQueueCreated;
    cb->onInputQueueDestroyed = onInputQueueDestroyed;
    cb->onContentRectChanged = onContentRectChanged;
    cb->onConfigurationChanged = onConfigurationChanged;
    cb->onLowMemory = onLowMemory;
}
