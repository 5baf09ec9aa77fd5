// SPDX-License-Identifier: MIT
#include "hosts/android/BufferGeometry.h"

#include <cmath>

namespace android_host {

BufferSize bufferFor(int screenWidth, int screenHeight, int designWidth, int designHeight,
                     bool native) {
    if (native || screenWidth <= 0 || screenHeight <= 0 || designWidth <= 0 || designHeight <= 0) {
        return {};
    }
    double aspect = static_cast<double>(screenWidth) / screenHeight;
    BufferSize b{static_cast<int>(std::lround(designHeight * aspect)), designHeight};
    if (b.width > designWidth) {
        b = {designWidth, static_cast<int>(std::lround(designWidth / aspect))};
    }
    if (screenWidth < b.width && screenHeight < b.height) {
        return {};
    }
    return b;
}

}  // namespace android_host
