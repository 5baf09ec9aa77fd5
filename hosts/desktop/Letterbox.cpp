// SPDX-License-Identifier: MIT
#include "hosts/desktop/Letterbox.h"

#include <cmath>

namespace desktop {

void clearBars(const engine::gl::Functions& gl, const engine::GLView& view) {
    engine::Size frame = view.getFrameSize();
    engine::Rect area = view.getViewportRect();
    int fw = static_cast<int>(std::lround(frame.width));
    int fh = static_cast<int>(std::lround(frame.height));
    // The design area's edges, to the nearest whole pixel.
    int x0 = static_cast<int>(std::lround(area.origin.x));
    int y0 = static_cast<int>(std::lround(area.origin.y));
    int x1 = static_cast<int>(std::lround(area.origin.x + area.size.width));
    int y1 = static_cast<int>(std::lround(area.origin.y + area.size.height));
    if (x0 <= 0 && y0 <= 0 && x1 >= fw && y1 >= fh) {
        return;  // the design area covers the window
    }
    gl.Viewport(0, 0, fw, fh);
    gl.Enable(GL_SCISSOR_TEST);
    gl.ClearColor(0, 0, 0, 1);
    auto bar = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) {
            gl.Scissor(x, y, w, h);
            gl.Clear(GL_COLOR_BUFFER_BIT);
        }
    };
    bar(0, 0, x0, fh);
    bar(x1, 0, fw - x1, fh);
    bar(0, 0, fw, y0);
    bar(0, y1, fw, fh - y1);
    gl.Disable(GL_SCISSOR_TEST);
}

}  // namespace desktop
