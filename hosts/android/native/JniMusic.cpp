#include "hosts/android/native/JniMusic.h"

namespace android_host {
namespace {

// True (and the exception cleared) when the last call threw.
bool threw(JNIEnv* env) {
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

jlong callLong(JNIEnv* env, jobject obj, const char* name) {
    jclass cls = env->GetObjectClass(obj);
    jmethodID m = env->GetMethodID(cls, name, "()J");
    env->DeleteLocalRef(cls);
    if (!m || threw(env)) {
        return -1;
    }
    jlong out = env->CallLongMethod(obj, m);
    return threw(env) ? -1 : out;
}

}  // namespace

bool JniMusic::play(const std::string& asset, bool loop, std::string& error) {
    stop();
    JNIEnv* env = mActivity->env;
    if (env->PushLocalFrame(16) != 0) {
        threw(env);
        error = "out of JNI references";
        return false;
    }
    jobject player = nullptr;
    jobject assets =
        callObject(env, mActivity->clazz, "getAssets", "()Landroid/content/res/AssetManager;");
    jstring name = env->NewStringUTF(asset.c_str());
    jobject afd = assets && name ? callObject(env, assets, "openFd",
                                              "(Ljava/lang/String;)Landroid/content/res/"
                                              "AssetFileDescriptor;",
                                              name)
                                 : nullptr;
    if (!afd) {
        error = "cannot open the asset by descriptor (is it stored compressed?)";
    } else {
        jobject fd = callObject(env, afd, "getFileDescriptor", "()Ljava/io/FileDescriptor;");
        jlong offset = callLong(env, afd, "getStartOffset");
        jlong length = callLong(env, afd, "getLength");
        jclass cls = env->FindClass("android/media/MediaPlayer");
        jmethodID ctor = cls ? env->GetMethodID(cls, "<init>", "()V") : nullptr;
        jobject mp = ctor ? env->NewObject(cls, ctor) : nullptr;
        if (threw(env) || !mp || !fd || offset < 0 || length < 0) {
            error = "no media player";
        } else if (!callVoid(env, mp, "setDataSource", "(Ljava/io/FileDescriptor;JJ)V", fd, offset,
                             length) ||
                   !callVoid(env, mp, "setLooping", "(Z)V", static_cast<jboolean>(loop)) ||
                   !callVoid(env, mp, "prepare", "()V") || !callVoid(env, mp, "start", "()V")) {
            error = "the media player refused it";
            callVoid(env, mp, "release", "()V");
        } else {
            player = env->NewGlobalRef(mp);
        }
        callVoid(env, afd, "close", "()V");
    }
    env->PopLocalFrame(nullptr);
    mPlayer = player;
    return mPlayer != nullptr;
}

void JniMusic::stop() {
    if (!mPlayer) {
        return;
    }
    JNIEnv* env = mActivity->env;
    callVoid(env, mPlayer, "stop", "()V");
    callVoid(env, mPlayer, "release", "()V");
    env->DeleteGlobalRef(mPlayer);
    mPlayer = nullptr;
}

bool JniMusic::playing() const {
    if (!mPlayer) {
        return false;
    }
    JNIEnv* env = mActivity->env;
    jclass cls = env->GetObjectClass(mPlayer);
    jmethodID m = env->GetMethodID(cls, "isPlaying", "()Z");
    env->DeleteLocalRef(cls);
    if (!m || threw(env)) {
        return false;
    }
    jboolean on = env->CallBooleanMethod(mPlayer, m);
    return !threw(env) && on;
}

}  // namespace android_host
