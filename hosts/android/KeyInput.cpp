// SPDX-License-Identifier: MIT
#include "hosts/android/KeyInput.h"

#include "engine/director/Director.h"
#include "engine/input/AndroidKeys.h"

namespace android_host {

KeyPress translateKey(int action, int keyCode, int repeatCount) {
    KeyPress out;
    auto code = engine::translateAndroidKey(keyCode);
    if (!code) {
        out.handled = keyCode == kKeycodeBack;
        return out;
    }
    out.handled = true;
    if (action == kKeyActionDown && repeatCount == 0) {
        out.code = *code;
        out.pressed = true;
    } else if (action == kKeyActionUp) {
        out.code = *code;
    }
    return out;
}

bool handleKey(int action, int keyCode, int repeatCount) {
    KeyPress press = translateKey(action, keyCode, repeatCount);
    if (press.code) {
        engine::director().queueKey(*press.code, press.pressed);
    }
    return press.handled;
}

}  // namespace android_host
