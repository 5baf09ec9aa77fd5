// SPDX-License-Identifier: MIT
#include "hosts/android/native/SystemLog.h"

#include <string>

#include "engine/base/Log.h"
#include "hosts/android/native/JniCalls.h"

// liblog's writer (android/log.h is not among the platform headers the checks build with).
extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...);

namespace android_host {
namespace {

// android/log.h's priorities.
int priority(engine::LogLevel level) {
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

}  // namespace

void logToSystem() {
    engine::setLogSink([](engine::LogLevel level, std::string_view tag, std::string_view line) {
        __android_log_print(priority(level), "tavenor", "%.*s: %.*s", static_cast<int>(tag.size()),
                            tag.data(), static_cast<int>(line.size()), line.data());
    });
}

void showLine(ANativeActivity* activity, const std::string& text) {
    JNIEnv* env = activity->env;
    if (env->PushLocalFrame(8) != 0) {
        threw(env);
        return;
    }
    constexpr jint kLengthLong = 1;  // Toast.LENGTH_LONG
    jclass toast = env->FindClass("android/widget/Toast");
    jmethodID make =
        toast && !threw(env)
            ? env->GetStaticMethodID(toast, "makeText",
                                     "(Landroid/content/Context;Ljava/lang/CharSequence;I)"
                                     "Landroid/widget/Toast;")
            : nullptr;
    jstring line = make && !threw(env) ? env->NewStringUTF(text.c_str()) : nullptr;
    jobject shown =
        line ? env->CallStaticObjectMethod(toast, make, activity->clazz, line, kLengthLong)
             : nullptr;
    jmethodID show = shown && !threw(env) ? env->GetMethodID(toast, "show", "()V") : nullptr;
    if (show && !threw(env)) {
        env->CallVoidMethod(shown, show);
    }
    threw(env);
    env->PopLocalFrame(nullptr);
}

}  // namespace android_host
