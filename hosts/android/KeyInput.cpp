#include "hosts/android/KeyInput.h"

#include "engine/director/Director.h"
#include "engine/input/AndroidKeys.h"

namespace android_host {

bool handleKey(int action, int keyCode, int repeatCount) {
    auto code = engine::translateAndroidKey(keyCode);
    if (!code) {
        return keyCode == kKeycodeBack;
    }
    if (action == kKeyActionDown && repeatCount == 0) {
        engine::director().queueKey(*code, true);
    } else if (action == kKeyActionUp) {
        engine::director().queueKey(*code, false);
    }
    return true;
}

}  // namespace android_host
