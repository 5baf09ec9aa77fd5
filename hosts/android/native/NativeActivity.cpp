// The activity's entry point. Every callback, key and frame arrives on the activity's own
// thread: the input queue is attached to its looper and frames come from its
// choreographer, so the game needs no thread of its own and no locks.
#include <android/choreographer.h>
#include <android/input.h>
#include <android/looper.h>
#include <android/native_activity.h>
#include <android/native_window.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/font/FontBackend.h"
#include "engine/font/stb/StbFont.h"
#include "engine/platform/Platform.h"
#include "hosts/android/AndroidHost.h"
#include "hosts/android/AndroidPlatform.h"
#include "hosts/android/FrameTimes.h"
#include "hosts/android/KeyInput.h"
#include "hosts/android/native/AssetManagerSource.h"
#include "hosts/android/native/JniMusic.h"
#include "hosts/android/native/Vsync.h"

// liblog's writer (android/log.h is not among the platform headers the checks build with).
extern "C" int __android_log_write(int priority, const char* tag, const char* text);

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
    std::unique_ptr<android_host::AndroidHost> host;
    bool framePosted = false;
    bool finishing = false;
    bool destroyed = false;  // a frame callback still due frees it
    android_host::Vsync vsync;
    android_host::FrameTimes times;
};

Game* game(ANativeActivity* a) {
    return static_cast<Game*>(a->instance);
}

int logPriority(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug:
            return 3;  // ANDROID_LOG_DEBUG
        case engine::LogLevel::Info:
            return 4;
        case engine::LogLevel::Warn:
            return 5;
        case engine::LogLevel::Error:
            return 6;
    }
    return 4;
}

void onFrame64(int64_t frameTimeNanos, void* data);
void onFrame32(long frameTimeNanos, void* data);

void postFrame(Game* g) {
    if (!g->framePosted && g->host->running()) {
        g->framePosted = true;
        g->vsync.post(onFrame64, onFrame32, g);
    }
}

// After every event and frame: frames run while the game does; the activity goes when the
// game ends.
void settle(Game* g) {
    if (g->host->finished()) {
        if (!g->finishing) {
            g->finishing = true;
            ANativeActivity_finish(g->activity);
        }
        return;
    }
    if (!g->host->running()) {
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
    Game* g = game(a);
    g->host->handle(e);
    settle(g);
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
            handled =
                android_host::handleKey(AKeyEvent_getAction(event), AKeyEvent_getKeyCode(event),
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
void onWindowCreated(ANativeActivity* a, ANativeWindow* window) {
    game(a)->window = window;
    handle(a, Event::WindowCreated);
}
void onWindowResized(ANativeActivity* a, ANativeWindow*) {
    handle(a, Event::WindowResized);
}
void onWindowDestroyed(ANativeActivity* a, ANativeWindow*) {
    handle(a, Event::WindowDestroyed);
    game(a)->window = nullptr;
}
void onInputQueueCreated(ANativeActivity* a, AInputQueue* queue) {
    Game* g = game(a);
    g->input = queue;
    AInputQueue_attachLooper(queue, ALooper_forThread(), ALOOPER_POLL_CALLBACK, onInput, g);
}
void onInputQueueDestroyed(ANativeActivity* a, AInputQueue* queue) {
    AInputQueue_detachLooper(queue);
    game(a)->input = nullptr;
}
void onDestroy(ANativeActivity* a) {
    Game* g = game(a);
    g->host->handle(Event::Destroy);
    g->host.reset();
    engine::setPlatform(nullptr);
    engine::setFontBackend(nullptr);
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
    engine::setLogSink([](engine::LogLevel level, std::string_view tag, std::string_view line) {
        std::string t(tag), l(line);
        __android_log_write(logPriority(level), t.c_str(), l.c_str());
    });
    auto* g = new Game;
    g->activity = activity;
    activity->instance = g;

    auto font = std::make_unique<engine::StbFont>(kSystemFonts);
    engine::StbFont* text = font.get();
    engine::setFontBackend(std::move(font));
    engine::setPlatform(std::make_unique<android_host::AndroidPlatform>(
        std::make_unique<android_host::AssetManagerSource>(activity->assetManager), text,
        std::make_unique<android_host::JniMusic>(activity)));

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
            ANativeWindow_setBuffersGeometry(g->window, 0, 0, egl.nativeVisual());
            return egl.attachWindow(g->window, error);
        });

    ANativeActivityCallbacks* cb = activity->callbacks;
    cb->onStart = onStart;
    cb->onResume = onResume;
    cb->onPause = onPause;
    cb->onStop = onStop;
    cb->onSaveInstanceState = onSaveInstanceState;
    cb->onDestroy = onDestroy;
    cb->onNativeWindowCreated = onWindowCreated;
    cb->onNativeWindowResized = onWindowResized;
    cb->onNativeWindowDestroyed = onWindowDestroyed;
    cb->onInputQueueCreated = onInputQueueCreated;
    cb->onInputQueueDestroyed = onInputQueueDestroyed;
}
