// SPDX-License-Identifier: MIT
#include "tests/android/ndk_double/JniDouble.h"

#include <algorithm>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/android/ndk_double/NdkDouble.h"

namespace ndk_double {
namespace {

jvalue none() {
    jvalue v;
    v.j = 0;
    return v;
}
jvalue ofObject(jobject o) {
    jvalue v = none();
    v.l = o;
    return v;
}
jvalue ofInt(jint i) {
    jvalue v = none();
    v.i = i;
    return v;
}
jvalue ofLong(jlong j) {
    jvalue v = none();
    v.j = j;
    return v;
}
jvalue ofBool(bool b) {
    jvalue v = none();
    v.z = b ? JNI_TRUE : JNI_FALSE;
    return v;
}

std::string shortName(const std::string& cls) {
    return cls.substr(cls.rfind('/') + 1);
}

// The parameter types of a signature, one letter each ('L' for any reference).
std::string parameters(const std::string& sig) {
    std::string out;
    for (size_t i = 1; i < sig.size() && sig[i] != ')'; ++i) {
        char c = sig[i];
        while (c == '[') {
            c = 'L';
            ++i;
            if (sig[i] == 'L') {
                i = sig.find(';', i);
            }
        }
        if (sig[i] == 'L') {
            i = sig.find(';', i);
            c = 'L';
        }
        out += c;
    }
    return out;
}

}  // namespace

JniDouble::JniDouble(std::string assetRoot) : mAssetRoot(std::move(assetRoot)) {
    fillTable();
    mEnv.env.functions = &mTable;
    mEnv.owner = this;
    readAppClasses(TAVENOR_APP_CLASSES);

    const std::string activity = "android/app/NativeActivity";
    const std::string player = "android/media/MediaPlayer";
    const std::string audio = "android/media/AudioManager";
    const std::string attrsBuilder = "android/media/AudioAttributes$Builder";
    const std::string focusBuilder = "android/media/AudioFocusRequest$Builder";
    auto self = [](JniDouble&, ObjectDouble* o, const std::vector<jvalue>&) {
        return ofObject(reinterpret_cast<jobject>(o));
    };
    auto nothing = [](JniDouble&, ObjectDouble*, const std::vector<jvalue>&) { return none(); };
    auto makes = [](std::string cls) {
        return [cls](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>&) {
            return ofObject(jni.make(cls));
        };
    };
    const std::string listenerType = "Landroid/media/AudioManager$OnAudioFocusChangeListener;";
    // A listener must be an object of a class that implements the interface: anything else
    // fails the call, as the framework's type check does.
    auto listens = [listenerType](JniDouble& jni, ObjectDouble* listener) {
        const AppClassDouble* c = listener ? jni.appClass(listener->cls) : nullptr;
        const std::string type = listenerType.substr(1, listenerType.size() - 2);
        if (listener && (!c || std::find(c->interfaces.begin(), c->interfaces.end(), type) ==
                                   c->interfaces.end())) {
            journal().add("not an OnAudioFocusChangeListener: " + listener->cls);
            jni.mPending = true;  // ClassCastException
            return false;
        }
        return true;
    };
    // The focus is held by the last request granted, with the listener it named.
    auto holds = [](JniDouble& jni, ObjectDouble* listener) {
        jni.mFocusListener = listener;
        jni.mFocusHeld = true;
        return ofInt(1);  // AUDIOFOCUS_REQUEST_GRANTED
    };
    auto givesBack = [](JniDouble& jni, ObjectDouble* listener) {
        if (jni.mFocusHeld && jni.mFocusListener == listener) {
            jni.mFocusHeld = false;
        }
        return ofInt(1);
    };
    mMethods = {
        {activity, "getClassLoader", "()Ljava/lang/ClassLoader;", false,
         makes("java/lang/ClassLoader")},
        {"java/lang/ClassLoader", "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", false,
         [](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             std::string name = jni.object(a[0].l)->text;
             std::replace(name.begin(), name.end(), '.', '/');
             if (!jni.mHasCode || !jni.appClass(name)) {
                 jni.mPending = true;  // ClassNotFoundException
                 return ofObject(nullptr);
             }
             return ofObject(jni.make("java/lang/Class", name));
         }},
        {activity, "getAssets", "()Landroid/content/res/AssetManager;", false,
         makes("android/content/res/AssetManager")},
        {activity, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", false,
         [audio](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             ObjectDouble* name = jni.object(a[0].l);
             return ofObject(name && name->text == "audio" ? jni.make(audio) : nullptr);
         }},
        {activity, "getPackageManager", "()Landroid/content/pm/PackageManager;", false,
         makes("android/content/pm/PackageManager")},
        {activity, "getComponentName", "()Landroid/content/ComponentName;", false,
         makes("android/content/ComponentName")},
        {"android/content/pm/PackageManager", "getActivityInfo",
         "(Landroid/content/ComponentName;I)Landroid/content/pm/ActivityInfo;", false,
         makes("android/content/pm/ActivityInfo")},
        // ActivityInfo.metaData: a Bundle, or null when the activity has no meta-data.
        {"android/content/pm/ActivityInfo", "metaData", "Landroid/os/Bundle;", false,
         [](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>&) {
             return ofObject(jni.mMetaData.empty() ? nullptr : jni.make("android/os/Bundle"));
         }},
        {"android/os/Bundle", "getBoolean", "(Ljava/lang/String;Z)Z", false,
         [](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             auto it = jni.mMetaData.find(jni.object(a[0].l)->text);
             return ofBool(it == jni.mMetaData.end() ? a[1].z : it->second);
         }},
        {"android/content/res/AssetManager", "openFd",
         "(Ljava/lang/String;)Landroid/content/res/AssetFileDescriptor;", false,
         [](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             std::string name = jni.object(a[0].l)->text;
             if (!std::filesystem::is_regular_file(jni.assetRoot() + "/" + name)) {
                 jni.mPending = true;  // FileNotFoundException
                 return ofObject(nullptr);
             }
             return ofObject(jni.make("android/content/res/AssetFileDescriptor", name));
         }},
        {"android/content/res/AssetFileDescriptor", "getFileDescriptor",
         "()Ljava/io/FileDescriptor;", false, makes("java/io/FileDescriptor")},
        {"android/content/res/AssetFileDescriptor", "getStartOffset", "()J", false,
         [](JniDouble&, ObjectDouble*, const std::vector<jvalue>&) { return ofLong(0); }},
        {"android/content/res/AssetFileDescriptor", "getLength", "()J", false,
         [](JniDouble& jni, ObjectDouble* o, const std::vector<jvalue>&) {
             return ofLong(
                 static_cast<jlong>(std::filesystem::file_size(jni.assetRoot() + "/" + o->text)));
         }},
        {"android/content/res/AssetFileDescriptor", "close", "()V", false, nothing},
        {player, "<init>", "()V", false, nothing},
        {player, "setDataSource", "(Ljava/io/FileDescriptor;JJ)V", false, nothing},
        {player, "setAudioAttributes", "(Landroid/media/AudioAttributes;)V", false, nothing},
        {player, "setLooping", "(Z)V", false, nothing},
        {player, "prepare", "()V", false, nothing},
        {player, "start", "()V", false,
         [](JniDouble&, ObjectDouble* o, const std::vector<jvalue>&) {
             o->playing = true;
             return none();
         }},
        {player, "pause", "()V", false,
         [](JniDouble&, ObjectDouble* o, const std::vector<jvalue>&) {
             o->playing = false;
             return none();
         }},
        {player, "stop", "()V", false,
         [](JniDouble&, ObjectDouble* o, const std::vector<jvalue>&) {
             o->playing = false;
             return none();
         }},
        {player, "release", "()V", false, nothing},
        {player, "isPlaying", "()Z", false,
         [](JniDouble&, ObjectDouble* o, const std::vector<jvalue>&) {
             return ofBool(o->playing);
         }},
        {attrsBuilder, "<init>", "()V", false, nothing},
        {attrsBuilder, "setUsage", "(I)Landroid/media/AudioAttributes$Builder;", false, self},
        {attrsBuilder, "setContentType", "(I)Landroid/media/AudioAttributes$Builder;", false, self},
        {attrsBuilder, "build", "()Landroid/media/AudioAttributes;", false,
         makes("android/media/AudioAttributes")},
        {focusBuilder, "<init>", "(I)V", false, nothing},
        {focusBuilder, "setAudioAttributes",
         "(Landroid/media/AudioAttributes;)Landroid/media/AudioFocusRequest$Builder;", false, self},
        {focusBuilder, "setOnAudioFocusChangeListener",
         "(" + listenerType + ")Landroid/media/AudioFocusRequest$Builder;", false,
         [listens](JniDouble& jni, ObjectDouble* o, const std::vector<jvalue>& a) {
             if (!listens(jni, jni.object(a[0].l))) {
                 return ofObject(nullptr);
             }
             o->listener = jni.object(a[0].l);
             return ofObject(reinterpret_cast<jobject>(o));
         }},
        {focusBuilder, "build", "()Landroid/media/AudioFocusRequest;", false,
         [](JniDouble& jni, ObjectDouble* o, const std::vector<jvalue>&) {
             jobject request = jni.make("android/media/AudioFocusRequest");
             jni.object(request)->listener = o->listener;
             return ofObject(request);
         }},
        {audio, "requestAudioFocus", "(Landroid/media/AudioFocusRequest;)I", false,
         [holds](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             return holds(jni, jni.object(a[0].l)->listener);
         }},
        {audio, "abandonAudioFocusRequest", "(Landroid/media/AudioFocusRequest;)I", false,
         [givesBack](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             return givesBack(jni, jni.object(a[0].l)->listener);
         }},
        // Before API 26.
        {audio, "requestAudioFocus", "(" + listenerType + "II)I", false,
         [holds, listens](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             return listens(jni, jni.object(a[0].l)) ? holds(jni, jni.object(a[0].l)) : ofInt(0);
         }},
        {audio, "abandonAudioFocus", "(" + listenerType + ")I", false,
         [givesBack](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             return givesBack(jni, jni.object(a[0].l));
         }},
        {"android/widget/Toast", "makeText",
         "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;", true,
         [](JniDouble& jni, ObjectDouble*, const std::vector<jvalue>& a) {
             return ofObject(jni.make("android/widget/Toast", jni.object(a[1].l)->text));
         }},
        {"android/widget/Toast", "show", "()V", false, nothing},
    };
    // The package's constructors keep their argument, as the listener's does.
    for (const AppClassDouble& c : mAppClasses) {
        for (const auto& m : c.methods) {
            if (m.name == "<init>") {
                mMethods.push_back({c.name, m.name, m.sig, false,
                                    [](JniDouble&, ObjectDouble* o, const std::vector<jvalue>& a) {
                                        o->handle = a.empty() ? 0 : a[0].j;
                                        return none();
                                    }});
            }
        }
    }
}

// The classes as smali declares them: ".class ... Lname;", ".implements Lname;", and
// ".method flags... name(sig)ret".
void JniDouble::readAppClasses(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".smali") {
            continue;
        }
        std::ifstream in(entry.path());
        AppClassDouble c;
        std::string line;
        auto typeName = [](const std::string& word) { return word.substr(1, word.size() - 2); };
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string word; words >> word;) {
                w.push_back(word);
            }
            if (w.size() >= 2 && w[0] == ".class") {
                c.name = typeName(w.back());
            } else if (w.size() == 2 && w[0] == ".implements") {
                c.interfaces.push_back(typeName(w[1]));
            } else if (w.size() >= 2 && w[0] == ".method") {
                const std::string& last = w.back();
                size_t open = last.find('(');
                AppClassDouble::Method m{last.substr(0, open), last.substr(open), false, false};
                for (size_t i = 1; i + 1 < w.size(); ++i) {
                    m.isStatic |= w[i] == "static";
                    m.isNative |= w[i] == "native";
                }
                c.methods.push_back(m);
            }
        }
        mAppClasses.push_back(std::move(c));
    }
}

const AppClassDouble* JniDouble::appClass(const std::string& name) const {
    for (const AppClassDouble& c : mAppClasses) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

jint JniDouble::registerNatives(jclass cls, const JNINativeMethod* methods, jint count) {
    const std::string name = object(cls)->text;
    const AppClassDouble* c = appClass(name);
    for (jint i = 0; i < count; ++i) {
        std::string line =
            "RegisterNatives " + shortName(name) + "." + methods[i].name + methods[i].signature;
        bool declared = false;
        for (const auto& m : c ? c->methods : std::vector<AppClassDouble::Method>{}) {
            declared |= m.isNative && m.name == methods[i].name && m.sig == methods[i].signature;
        }
        if (!declared) {
            journal().add(line + ": no such native method");
            mPending = true;  // NoSuchMethodError
            return JNI_ERR;
        }
        journal().add(line);
        mNatives[name + "." + methods[i].name + methods[i].signature] = methods[i];
    }
    return JNI_OK;
}

void JniDouble::changeAudioFocus(jint change) {
    ObjectDouble* l = mFocusListener;
    journal().add("onAudioFocusChange(" + std::to_string(change) + ")");
    // AudioFocusListener.onAudioFocusChange(change): focusChanged(handle, change).
    auto it = l ? mNatives.find(l->cls + ".focusChanged(JI)V") : mNatives.end();
    if (it == mNatives.end()) {
        journal().add("no listener took it");
        return;
    }
    using Native = void (*)(JNIEnv*, jclass, jlong, jint);
    jclass cls = static_cast<jclass>(make("java/lang/Class", l->cls));
    reinterpret_cast<Native>(it->second.fnPtr)(env(), cls, l->handle, change);
}

jobject JniDouble::make(const std::string& cls, std::string text) {
    ObjectDouble& o = mObjects.emplace_back();
    o.cls = cls;
    o.text = std::move(text);
    o.id = static_cast<int>(mObjects.size());
    return reinterpret_cast<jobject>(&o);
}

std::vector<ObjectDouble*> JniDouble::players() const {
    std::vector<ObjectDouble*> out;
    for (const ObjectDouble& o : mObjects) {
        if (o.cls == "android/media/MediaPlayer") {
            out.push_back(const_cast<ObjectDouble*>(&o));
        }
    }
    return out;
}

const MethodDouble* JniDouble::find(const std::string& cls, const char* name, const char* sig,
                                    bool isStatic) const {
    for (const MethodDouble& m : mMethods) {
        if (m.cls == cls && m.name == name && m.sig == sig && m.isStatic == isStatic) {
            return &m;
        }
    }
    return nullptr;
}

jvalue JniDouble::invoke(ObjectDouble* self, const MethodDouble& m, va_list args) {
    std::vector<jvalue> values;
    std::string line = shortName(m.cls);
    if (self) {
        line += "#" + std::to_string(self->id);
    }
    line += "." + m.name + "(";
    for (char c : parameters(m.sig)) {
        jvalue v = none();
        switch (c) {
            case 'J':
                v.j = va_arg(args, jlong);
                line += std::to_string(v.j);
                break;
            case 'F':
            case 'D':
                v.d = va_arg(args, double);
                line += std::to_string(v.d);
                break;
            case 'L': {
                v.l = va_arg(args, jobject);
                ObjectDouble* o = object(v.l);
                line += !o ? std::string("null")
                        : o->cls == "java/lang/String"
                            ? "\"" + o->text + "\""
                            : shortName(o->cls) + "#" + std::to_string(o->id);
                break;
            }
            default:
                v.i = va_arg(args, jint);
                line += std::to_string(v.i);
                break;
        }
        line += ",";
        values.push_back(v);
    }
    if (line.back() == ',') {
        line.pop_back();
    }
    line += ")";
    journal().add(line);
    if (mThrowOn == shortName(m.cls) + "." + m.name) {
        mThrowOn.clear();
        mPending = true;
        return none();
    }
    return m.run(*this, self, values);
}

jvalue JniDouble::call(jobject self, jmethodID id, va_list args) {
    const auto* m = reinterpret_cast<const MethodDouble*>(id);
    return invoke(object(self), *m, args);
}

jvalue JniDouble::callStatic(jmethodID id, va_list args) {
    return invoke(nullptr, *reinterpret_cast<const MethodDouble*>(id), args);
}

void JniDouble::fillTable() {
    JNINativeInterface_& t = mTable;
    t.GetVersion = [](JNIEnv*) -> jint { return JNI_VERSION_1_6; };
    t.FindClass = [](JNIEnv* env, const char* name) -> jclass {
        return static_cast<jclass>(of(env).make("java/lang/Class", name));
    };
    t.GetObjectClass = [](JNIEnv* env, jobject o) -> jclass {
        JniDouble& jni = of(env);
        return static_cast<jclass>(jni.make("java/lang/Class", jni.object(o)->cls));
    };
    auto lookup = [](JNIEnv* env, jclass cls, const char* name, const char* sig,
                     bool isStatic) -> jmethodID {
        JniDouble& jni = of(env);
        const MethodDouble* m = jni.find(jni.object(cls)->text, name, sig, isStatic);
        if (!m) {
            jni.mPending = true;  // NoSuchMethodError
            journal().add("no such method " + jni.object(cls)->text + "." + name + sig);
        }
        return reinterpret_cast<jmethodID>(const_cast<MethodDouble*>(m));
    };
    static decltype(lookup) sLookup = lookup;
    t.GetMethodID = [](JNIEnv* env, jclass cls, const char* name, const char* sig) {
        return sLookup(env, cls, name, sig, false);
    };
    t.GetStaticMethodID = [](JNIEnv* env, jclass cls, const char* name, const char* sig) {
        return sLookup(env, cls, name, sig, true);
    };
    // Fields are looked up in the same table, by name and type.
    t.GetFieldID = [](JNIEnv* env, jclass cls, const char* name, const char* sig) -> jfieldID {
        return reinterpret_cast<jfieldID>(sLookup(env, cls, name, sig, false));
    };
    t.GetObjectField = [](JNIEnv* env, jobject o, jfieldID f) -> jobject {
        JniDouble& jni = of(env);
        const auto* m = reinterpret_cast<const MethodDouble*>(f);
        journal().add(shortName(m->cls) + "#" + std::to_string(jni.object(o)->id) + "." + m->name);
        return m->run(jni, jni.object(o), {}).l;
    };
    t.NewObjectV = [](JNIEnv* env, jclass cls, jmethodID m, va_list args) -> jobject {
        JniDouble& jni = of(env);
        jobject o = jni.make(jni.object(cls)->text);
        jni.invoke(jni.object(o), *reinterpret_cast<const MethodDouble*>(m), args);
        return jni.mPending ? nullptr : o;
    };
    t.CallVoidMethodV = [](JNIEnv* env, jobject o, jmethodID m, va_list args) {
        of(env).call(o, m, args);
    };
    t.CallObjectMethodV = [](JNIEnv* env, jobject o, jmethodID m, va_list args) {
        return of(env).call(o, m, args).l;
    };
    t.CallBooleanMethodV = [](JNIEnv* env, jobject o, jmethodID m, va_list args) {
        return of(env).call(o, m, args).z;
    };
    t.CallIntMethodV = [](JNIEnv* env, jobject o, jmethodID m, va_list args) {
        return of(env).call(o, m, args).i;
    };
    t.CallLongMethodV = [](JNIEnv* env, jobject o, jmethodID m, va_list args) {
        return of(env).call(o, m, args).j;
    };
    t.CallStaticObjectMethodV = [](JNIEnv* env, jclass, jmethodID m, va_list args) {
        return of(env).callStatic(m, args).l;
    };
    t.NewStringUTF = [](JNIEnv* env, const char* text) -> jstring {
        return static_cast<jstring>(of(env).make("java/lang/String", text));
    };
    t.ExceptionCheck = [](JNIEnv* env) -> jboolean { return of(env).mPending; };
    t.ExceptionClear = [](JNIEnv* env) { of(env).mPending = false; };
    t.PushLocalFrame = [](JNIEnv* env, jint) -> jint {
        ++of(env).mLocalFrames;
        return 0;
    };
    t.PopLocalFrame = [](JNIEnv* env, jobject result) -> jobject {
        --of(env).mLocalFrames;
        return result;
    };
    t.DeleteLocalRef = [](JNIEnv*, jobject) {};
    t.NewGlobalRef = [](JNIEnv* env, jobject o) -> jobject {
        ++of(env).mGlobalRefs;
        return o;
    };
    t.DeleteGlobalRef = [](JNIEnv* env, jobject) { --of(env).mGlobalRefs; };
    t.RegisterNatives = [](JNIEnv* env, jclass cls, const JNINativeMethod* methods, jint n) {
        return of(env).registerNatives(cls, methods, n);
    };
}

}  // namespace ndk_double
