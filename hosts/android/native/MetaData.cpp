// SPDX-License-Identifier: MIT
#include "hosts/android/native/MetaData.h"

#include "hosts/android/native/JniCalls.h"

namespace android_host {
namespace {

constexpr jint kGetMetaData = 0x80;  // PackageManager.GET_META_DATA

}  // namespace

bool metaDataFlag(ANativeActivity* activity, const char* name, bool fallback) {
    JNIEnv* env = activity->env;
    if (env->PushLocalFrame(16) != 0) {
        threw(env);
        return fallback;
    }
    bool value = fallback;
    jobject manager = callObject(env, activity->clazz, "getPackageManager",
                                 "()Landroid/content/pm/PackageManager;");
    jobject component =
        callObject(env, activity->clazz, "getComponentName", "()Landroid/content/ComponentName;");
    jobject info = nullptr;
    if (manager && component) {
        jclass cls = env->GetObjectClass(manager);
        jmethodID m =
            env->GetMethodID(cls, "getActivityInfo",
                             "(Landroid/content/ComponentName;I)Landroid/content/pm/ActivityInfo;");
        info =
            m && !threw(env) ? env->CallObjectMethod(manager, m, component, kGetMetaData) : nullptr;
        info = threw(env) ? nullptr : info;
    }
    jobject bundle = nullptr;
    if (info) {
        jclass cls = env->GetObjectClass(info);
        jfieldID f = env->GetFieldID(cls, "metaData", "Landroid/os/Bundle;");
        bundle = f && !threw(env) ? env->GetObjectField(info, f) : nullptr;
        bundle = threw(env) ? nullptr : bundle;
    }
    if (bundle) {
        jclass cls = env->GetObjectClass(bundle);
        jmethodID get = env->GetMethodID(cls, "getBoolean", "(Ljava/lang/String;Z)Z");
        jstring key = get && !threw(env) ? env->NewStringUTF(name) : nullptr;
        if (key) {
            jboolean got =
                env->CallBooleanMethod(bundle, get, key, static_cast<jboolean>(fallback));
            value = threw(env) ? fallback : got == JNI_TRUE;
        }
    }
    env->PopLocalFrame(nullptr);
    return value;
}

}  // namespace android_host
