// SPDX-License-Identifier: MIT
#pragma once
// A JNIEnv whose function table answers the few Java calls the glue makes (the activity's
// assets and system services, MediaPlayer, AudioManager, Toast) from a table of the
// platform's documented methods, and writes each call to the journal. A method not in the
// table is not found, as a wrong name or signature is not found on a device.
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
    bool playing = false;  // a MediaPlayer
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

  private:
    struct EnvDouble {
        JNIEnv env;
        JniDouble* owner;
    };
    static JniDouble& of(JNIEnv* env) { return *reinterpret_cast<EnvDouble*>(env)->owner; }
    void fillTable();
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
    int mGlobalRefs = 0;
    int mLocalFrames = 0;
};

}  // namespace ndk_double
