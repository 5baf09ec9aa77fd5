// SPDX-License-Identifier: MIT
#include "hosts/android/native/JniMusic.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "hosts/android/native/JniCalls.h"

namespace android_host {
namespace {

// The platform's numbers (android.media.AudioAttributes, AudioManager).
constexpr jint kUsageGame = 14;
constexpr jint kContentTypeMusic = 2;
constexpr jint kStreamMusic = 3;
constexpr jint kFocusGain = 1;
constexpr int kApiFocusRequest = 26;

// The music each listener speaks for, by its handle. Everything runs on the activity's
// thread (the listener is called on the looper of the thread that made the AudioManager), so
// no lock; a change posted before a music went finds nothing.
std::unordered_map<jlong, JniMusic*>& live() {
    static std::unordered_map<jlong, JniMusic*> all;
    return all;
}

// org.tavenor.game.AudioFocusListener.focusChanged(long handle, int change)
void JNICALL focusChangedNative(JNIEnv*, jclass, jlong handle, jint change) {
    auto it = live().find(handle);
    if (it != live().end()) {
        it->second->focusChanged(change);
    }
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

JniMusic::JniMusic(ANativeActivity* activity) : mActivity(activity) {
    static jlong last = 0;
    mHandle = ++last;
    live()[mHandle] = this;
}

JniMusic::~JniMusic() {
    stop();
    live().erase(mHandle);
    if (mListener) {
        mActivity->env->DeleteGlobalRef(mListener);
    }
}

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
        jobject mp = make(env, "android/media/MediaPlayer", "()V");
        jobject attributes = gameAttributes(env);
        if (!mp || !fd || offset < 0 || length < 0) {
            error = "no media player";
        } else if ((attributes && !callVoid(env, mp, "setAudioAttributes",
                                            "(Landroid/media/AudioAttributes;)V", attributes)) ||
                   !callVoid(env, mp, "setDataSource", "(Ljava/io/FileDescriptor;JJ)V", fd, offset,
                             length) ||
                   !callVoid(env, mp, "setLooping", "(Z)V", static_cast<jboolean>(loop)) ||
                   !callVoid(env, mp, "prepare", "()V")) {
            error = "the media player refused it";
            callVoid(env, mp, "release", "()V");
        } else {
            requestFocus();
            if (callVoid(env, mp, "start", "()V")) {
                player = env->NewGlobalRef(mp);
            } else {
                error = "the media player would not start";
                callVoid(env, mp, "release", "()V");
                abandonFocus();
            }
        }
        callVoid(env, afd, "close", "()V");
    }
    env->PopLocalFrame(nullptr);
    mPlayer = player;
    mPaused = false;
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
    mPaused = false;
    abandonFocus();
}

void JniMusic::pause() {
    if (!mPlayer || mPaused) {
        return;
    }
    mPaused = true;
    callVoid(mActivity->env, mPlayer, "pause", "()V");  // harmless when the focus paused it
    abandonFocus();
}

void JniMusic::resume() {
    if (!mPlayer || !mPaused) {
        return;
    }
    mPaused = false;
    requestFocus();
    callVoid(mActivity->env, mPlayer, "start", "()V");
}

void JniMusic::focusChanged(int change) {
    // AUDIOFOCUS_LOSS, _LOSS_TRANSIENT and _LOSS_TRANSIENT_CAN_DUCK are below 0, the gains
    // above. From API 26 on the system ducks by itself and tells no _CAN_DUCK.
    const bool lost = change < 0;
    engine::logTagged(engine::LogLevel::Info, "audio", "audio focus %s (%d)",
                      lost ? "lost" : "gained", change);
    if (change == 0 || lost == mFocusLost) {
        return;
    }
    mFocusLost = lost;
    if (mPlayer && !mPaused) {  // away, the return to the front starts it
        callVoid(mActivity->env, mPlayer, lost ? "pause" : "start", "()V");
    }
}

jobject JniMusic::listener(JNIEnv* env) {
    if (mListenerTried) {
        return mListener;
    }
    mListenerTried = true;
    if (env->PushLocalFrame(8) != 0) {
        threw(env);
        return nullptr;
    }
    // FindClass here would search the loader of the framework's NativeActivity, which does
    // not see the package's classes: the activity's own loader does.
    jobject loader =
        callObject(env, mActivity->clazz, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jstring name = env->NewStringUTF("org.tavenor.game.AudioFocusListener");
    auto cls = static_cast<jclass>(
        loader ? callObject(env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", name)
               : nullptr);
    JNINativeMethod native = {const_cast<char*>("focusChanged"), const_cast<char*>("(JI)V"),
                              reinterpret_cast<void*>(focusChangedNative)};
    if (cls && env->RegisterNatives(cls, &native, 1) == 0) {
        if (jobject made = makeOf(env, cls, "(J)V", mHandle)) {
            mListener = env->NewGlobalRef(made);
        }
    }
    threw(env);
    if (!mListener) {
        engine::logTagged(engine::LogLevel::Warn, "audio",
                          "no audio focus listener: the music plays on under other apps");
    }
    env->PopLocalFrame(nullptr);
    return mListener;
}

jobject JniMusic::gameAttributes(JNIEnv* env) {
    jobject builder = make(env, "android/media/AudioAttributes$Builder", "()V");
    const char* self = "(I)Landroid/media/AudioAttributes$Builder;";
    if (!builder || !callObject(env, builder, "setUsage", self, kUsageGame) ||
        !callObject(env, builder, "setContentType", self, kContentTypeMusic)) {
        return nullptr;
    }
    return callObject(env, builder, "build", "()Landroid/media/AudioAttributes;");
}

void JniMusic::requestFocus() {
    if (mHasFocus) {
        return;
    }
    JNIEnv* env = mActivity->env;
    if (env->PushLocalFrame(16) != 0) {
        threw(env);
        return;
    }
    jstring name = env->NewStringUTF("audio");
    jobject audio = callObject(env, mActivity->clazz, "getSystemService",
                               "(Ljava/lang/String;)Ljava/lang/Object;", name);
    jint granted = -1;
    if (audio && mActivity->sdkVersion >= kApiFocusRequest) {
        jobject builder = make(env, "android/media/AudioFocusRequest$Builder", "(I)V", kFocusGain);
        jobject attributes = gameAttributes(env);
        jobject request = builder && attributes
                              ? callObject(env, builder, "setAudioAttributes",
                                           "(Landroid/media/AudioAttributes;)"
                                           "Landroid/media/AudioFocusRequest$Builder;",
                                           attributes)
                              : nullptr;
        if (request && listener(env)) {
            request = callObject(env, builder, "setOnAudioFocusChangeListener",
                                 "(Landroid/media/AudioManager$OnAudioFocusChangeListener;)"
                                 "Landroid/media/AudioFocusRequest$Builder;",
                                 mListener);
        }
        request = request ? callObject(env, builder, "build", "()Landroid/media/AudioFocusRequest;")
                          : nullptr;
        if (request) {
            granted = callInt(env, audio, "requestAudioFocus",
                              "(Landroid/media/AudioFocusRequest;)I", request);
            mFocusRequest = env->NewGlobalRef(request);
        }
    } else if (audio) {
        jclass cls = env->GetObjectClass(audio);
        jmethodID m =
            env->GetMethodID(cls, "requestAudioFocus",
                             "(Landroid/media/AudioManager$OnAudioFocusChangeListener;II)I");
        if (m && !threw(env)) {
            jobject l = listener(env);
            granted = env->CallIntMethod(audio, m, l, kStreamMusic, kFocusGain);
            threw(env);
        }
    }
    mHasFocus = true;  // given back even when refused: a refusal holds nothing but is harmless
    mFocusLost = false;
    if (granted != 1) {
        engine::logTagged(engine::LogLevel::Warn, "audio", "the audio focus was not granted (%d)",
                          static_cast<int>(granted));
    }
    env->PopLocalFrame(nullptr);
}

void JniMusic::abandonFocus() {
    if (!mHasFocus) {
        return;
    }
    mHasFocus = false;
    JNIEnv* env = mActivity->env;
    if (env->PushLocalFrame(8) != 0) {
        threw(env);
        return;
    }
    jstring name = env->NewStringUTF("audio");
    jobject audio = callObject(env, mActivity->clazz, "getSystemService",
                               "(Ljava/lang/String;)Ljava/lang/Object;", name);
    if (audio && mFocusRequest) {
        callInt(env, audio, "abandonAudioFocusRequest", "(Landroid/media/AudioFocusRequest;)I",
                mFocusRequest);
    } else if (audio) {
        callInt(env, audio, "abandonAudioFocus",
                "(Landroid/media/AudioManager$OnAudioFocusChangeListener;)I", mListener);
    }
    if (mFocusRequest) {
        env->DeleteGlobalRef(mFocusRequest);
        mFocusRequest = nullptr;
    }
    env->PopLocalFrame(nullptr);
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
