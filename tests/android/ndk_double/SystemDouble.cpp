// SPDX-License-Identifier: MIT
// The NDK's window, input, looper, asset and log calls, answered by the doubles.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/android/ndk_double/NdkDouble.h"

namespace ndk_double {

std::vector<std::string> Journal::starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : mLines) {
        if (l.rfind(prefix, 0) == 0) {
            out.push_back(l);
        }
    }
    return out;
}

Journal& journal() {
    static Journal j;
    return j;
}

std::vector<LogLineDouble>& systemLog() {
    static std::vector<LogLineDouble> lines;
    return lines;
}

void deliverInput(AInputQueue& queue) {
    if (queue.callback && !queue.pending.empty()) {
        queue.callback(0, ALOOPER_EVENT_INPUT, queue.data);
    }
}

}  // namespace ndk_double

using ndk_double::journal;

extern "C" {

void ANativeWindow_acquire(ANativeWindow* window) {
    ++window->refs;
}
void ANativeWindow_release(ANativeWindow* window) {
    --window->refs;
}
// The size of the window's buffers: the asked geometry, else the window's own.
int32_t ANativeWindow_getWidth(ANativeWindow* window) {
    return window->bufferWidth ? window->bufferWidth : window->width;
}
int32_t ANativeWindow_getHeight(ANativeWindow* window) {
    return window->bufferHeight ? window->bufferHeight : window->height;
}
int32_t ANativeWindow_getFormat(ANativeWindow* window) {
    return window->format;
}
int32_t ANativeWindow_setBuffersGeometry(ANativeWindow* window, int32_t width, int32_t height,
                                         int32_t format) {
    journal().add("setBuffersGeometry " + std::to_string(width) + "x" + std::to_string(height) +
                  " format " + std::to_string(format));
    if ((width == 0) != (height == 0) || width < 0 || height < 0) {
        return -22;  // -EINVAL: both zero or both set
    }
    window->bufferWidth = width;
    window->bufferHeight = height;
    window->format = format;
    return 0;
}

ALooper* ALooper_forThread() {
    static ALooper looper;
    return &looper;
}

void AInputQueue_attachLooper(AInputQueue* queue, ALooper* looper, int, ALooper_callbackFunc cb,
                              void* data) {
    queue->looper = looper;
    queue->callback = cb;
    queue->data = data;
}
void AInputQueue_detachLooper(AInputQueue* queue) {
    queue->looper = nullptr;
    queue->callback = nullptr;
    queue->data = nullptr;
}
int32_t AInputQueue_hasEvents(AInputQueue* queue) {
    return queue->pending.empty() ? 0 : 1;
}
int32_t AInputQueue_getEvent(AInputQueue* queue, AInputEvent** out) {
    if (queue->pending.empty()) {
        return -11;  // -EAGAIN: nothing queued
    }
    queue->taken.push_back(std::make_unique<AInputEvent>(queue->pending.front()));
    queue->pending.pop_front();
    *out = queue->taken.back().get();
    return 0;
}
int32_t AInputQueue_preDispatchEvent(AInputQueue*, AInputEvent*) {
    return 0;  // no input method takes the keys first
}
void AInputQueue_finishEvent(AInputQueue* queue, AInputEvent* event, int handled) {
    journal().add("finishEvent " + std::to_string(event->keyCode) + " " +
                  (handled ? "handled" : "unhandled"));
    for (auto it = queue->taken.begin(); it != queue->taken.end(); ++it) {
        if (it->get() == event) {
            queue->taken.erase(it);
            return;
        }
    }
    journal().add("finishEvent of an event not handed out");
}
int32_t AInputEvent_getType(const AInputEvent* event) {
    return event->type;
}
int32_t AKeyEvent_getAction(const AInputEvent* event) {
    return event->action;
}
int32_t AKeyEvent_getKeyCode(const AInputEvent* event) {
    return event->keyCode;
}
int32_t AKeyEvent_getRepeatCount(const AInputEvent* event) {
    return event->repeatCount;
}

AAsset* AAssetManager_open(AAssetManager* manager, const char* name, int) {
    std::ifstream in(manager->root + "/" + name, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto* a = new AAsset;
    a->bytes = bytes.str();
    return a;
}
void AAsset_close(AAsset* asset) {
    delete asset;
}
off64_t AAsset_getLength64(AAsset* asset) {
    return static_cast<off64_t>(asset->bytes.size());
}
int AAsset_read(AAsset* asset, void* buf, size_t count) {
    size_t n = std::min(count, asset->bytes.size() - asset->at);
    std::memcpy(buf, asset->bytes.data() + asset->at, n);
    asset->at += n;
    return static_cast<int>(n);
}

AConfiguration* AConfiguration_new() {
    return new AConfiguration;
}
void AConfiguration_delete(AConfiguration* config) {
    delete config;
}
void AConfiguration_fromAssetManager(AConfiguration* out, AAssetManager*) {
    *out = ndk_double::deviceConfiguration();
}
// Two letters, not terminated, as the platform writes them.
void AConfiguration_getLanguage(AConfiguration* config, char* out) {
    std::memcpy(out, config->language.c_str(), std::min<size_t>(2, config->language.size()));
}
void AConfiguration_getCountry(AConfiguration* config, char* out) {
    std::memcpy(out, config->country.c_str(), std::min<size_t>(2, config->country.size()));
}
int32_t AConfiguration_getDensity(AConfiguration* config) {
    return config->density;
}

// liblog's writers (android/log.h: ANDROID_LOG_DEBUG 3 ... ANDROID_LOG_ERROR 6).
int __android_log_write(int priority, const char* tag, const char* text) {
    ndk_double::systemLog().push_back({priority, tag ? tag : "", text ? text : ""});
    return 1;
}
int __android_log_print(int priority, const char* tag, const char* format, ...) {
    char buf[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return __android_log_write(priority, tag, buf);
}

}  // extern "C"

namespace ndk_double {

AConfiguration& deviceConfiguration() {
    static AConfiguration c{"en", "GB", 320};
    return c;
}

void resetDoubles() {
    deviceConfiguration() = AConfiguration{"en", "GB", 320};
    journal().clear();
    systemLog().clear();
    choreographer() = ChoreographerDouble{};
    egl() = EglDouble{};
    offerFrameCallback64(false);
}

}  // namespace ndk_double
