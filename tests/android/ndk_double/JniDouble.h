// SPDX-License-Identifier: MIT
#pragma once
// A JNIEnv whose function table answers the few Java calls the glue makes (the activity's
// assets and system services, MediaPlayer, AudioManager, Toast) from a table of the
// platform's documented methods, and writes each call to the journal. A method not in the
// table is not found, as a wrong name or signature is not found on a device. The package's
// own classes are read from their source (android/smali): the activity's class loader finds
// them, and RegisterNatives takes only the native methods they declare.
#include <jni.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ndk_double {

struct ObjectDouble {
    std::string cls;   // "android/media/MediaPlayer"
    std::string text;  // a String's characters, an asset's name
    int id = 0;
    bool playing = false;              // a MediaPlayer
    jlong handle = 0;                  // the package's focus listener: its constructor's argument
    ObjectDouble* listener = nullptr;  // an AudioFocusRequest (or its builder): its listener
};

// A class of the package, as its source declares it.
struct AppClassDouble {
    std::string name;  // "org/tavenor/game/AudioFocusListener"
    std::vector<std::string> interfaces;
    struct Method {
        std::string name, sig;
        bool isStatic, isNative;
    };
    std::vector<Method> methods;
};

class JniDouble;

struct MethodDouble {
    std::string cls, name, sig;
    bool isStatic = false;
    std::function<jvalue(JniDouble&, ObjectDouble* self, const std::vector<jvalue>& args)> run;
};

class JniDouble {
  public:
    explicit JniDouble(std::string assetRoot);
    JniDouble(const JniDouble&) = delete;
    JniDouble& operator=(const JniDouble&) = delete;

    JNIEnv* env() { return &mEnv.env; }
    jobject make(const std::string& cls, std::string text = {});
    ObjectDouble* object(jobject o) { return reinterpret_cast<ObjectDouble*>(o); }
    const std::string& assetRoot() const { return mAssetRoot; }
    // The next call of this "Class.method" throws.
    void throwOn(std::string method) { mThrowOn = std::move(method); }
    // An entry of the activity's <meta-data> in the manifest.
    void setMetaData(const std::string& name, bool value) { mMetaData[name] = value; }
    // Global references the glue holds.
    int globalRefs() const { return mGlobalRefs; }
    // Every MediaPlayer made, in order.
    std::vector<ObjectDouble*> players() const;
    // Without it the package has no code: its classes are not found.
    void setPackageHasCode(bool has) { mHasCode = has; }
    // The listener of the audio focus held now; null when none is held, or held without one.
    ObjectDouble* focusListener() const { return mFocusHeld ? mFocusListener : nullptr; }
    // The system telling the listener that asked last of a focus change (AUDIOFOCUS_*), as
    // its onAudioFocusChange does: through the native method registered for it. A change the
    // system posted before an abandon still arrives after it.
    void changeAudioFocus(jint change);

  private:
    struct EnvDouble {
        JNIEnv env;
        JniDouble* owner;
    };
    static JniDouble& of(JNIEnv* env) { return *reinterpret_cast<EnvDouble*>(env)->owner; }
    void fillTable();
    void readAppClasses(const std::string& folder);
    const AppClassDouble* appClass(const std::string& name) const;
    jint registerNatives(jclass cls, const JNINativeMethod* methods, jint count);
    const MethodDouble* find(const std::string& cls, const char* name, const char* sig,
                             bool isStatic) const;
    jvalue call(jobject self, jmethodID m, va_list args);
    jvalue callStatic(jmethodID m, va_list args);
    jvalue invoke(ObjectDouble* self, const MethodDouble& m, va_list args);

    std::string mAssetRoot;
    JNINativeInterface_ mTable{};
    EnvDouble mEnv{};
    std::deque<ObjectDouble> mObjects;
    std::vector<MethodDouble> mMethods;
    bool mPending = false;  // an exception is pending
    std::string mThrowOn;
    std::map<std::string, bool> mMetaData;
    std::vector<AppClassDouble> mAppClasses;
    bool mHasCode = true;
    std::map<std::string, JNINativeMethod> mNatives;  // by "class.name(sig)"
    ObjectDouble* mFocusListener = nullptr;           // of the last request
    bool mFocusHeld = false;
    int mGlobalRefs = 0;
    int mLocalFrames = 0;
};

}  // namespace ndk_double
