// SPDX-License-Identifier: MIT
#pragma once

// Calls into the platform's Java classes that never leave an exception pending: each one
// clears what it threw and answers null, -1 or false instead.

#include <jni.h>

namespace android_host {

// True (and the exception cleared) when the last call threw.
inline bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// Calls a void method by name and signature; false when it threw.
template <typename... Args>
bool callVoid(JNIEnv* env, jobject obj, const char* name, const char* sig, Args... args) {
    jclass cls = env->GetObjectClass(obj);
    jmethodID m = env->GetMethodID(cls, name, sig);
    env->DeleteLocalRef(cls);
    if (!m || threw(env)) {
        return false;
    }
    env->CallVoidMethod(obj, m, args...);
    return !threw(env);
}

template <typename... Args>
jobject callObject(JNIEnv* env, jobject obj, const char* name, const char* sig, Args... args) {
    jclass cls = env->GetObjectClass(obj);
    jmethodID m = env->GetMethodID(cls, name, sig);
    env->DeleteLocalRef(cls);
    if (!m || threw(env)) {
        return nullptr;
    }
    jobject out = env->CallObjectMethod(obj, m, args...);
    return threw(env) ? nullptr : out;
}

inline jint callInt(JNIEnv* env, jobject obj, const char* name, const char* sig, jobject arg) {
    jclass cls = env->GetObjectClass(obj);
    jmethodID m = env->GetMethodID(cls, name, sig);
    env->DeleteLocalRef(cls);
    if (!m || threw(env)) {
        return -1;
    }
    jint out = env->CallIntMethod(obj, m, arg);
    return threw(env) ? -1 : out;
}

// A new object of `cls` by its constructor of signature `sig`.
template <typename... Args>
jobject make(JNIEnv* env, const char* cls, const char* sig, Args... args) {
    jclass c = env->FindClass(cls);
    jmethodID ctor = c && !threw(env) ? env->GetMethodID(c, "<init>", sig) : nullptr;
    jobject out = ctor && !threw(env) ? env->NewObject(c, ctor, args...) : nullptr;
    return threw(env) ? nullptr : out;
}

// A new object of the class `c` (a local reference) by its constructor of signature `sig`.
template <typename... Args>
jobject makeOf(JNIEnv* env, jclass c, const char* sig, Args... args) {
    jmethodID ctor = env->GetMethodID(c, "<init>", sig);
    jobject out = ctor && !threw(env) ? env->NewObject(c, ctor, args...) : nullptr;
    return threw(env) ? nullptr : out;
}

}  // namespace android_host
