// SPDX-License-Identifier: MIT
#pragma once

namespace android_host {

struct BufferSize {
    int width = 0;  // 0 by 0: the screen's own size
    int height = 0;
};

// The buffer the game draws into on a screen of this size, which the display's scaler
// enlarges to the screen: the largest size of the screen's shape inside the design size, at
// which the design area covers the buffer at scale 1, cut where it overflows exactly as at
// the screen's own size. A screen smaller than that is drawn at its own size, as is every
// screen when `native` (boxes whose scaler is poor).
BufferSize bufferFor(int screenWidth, int screenHeight, int designWidth, int designHeight,
                     bool native);

}  // namespace android_host
