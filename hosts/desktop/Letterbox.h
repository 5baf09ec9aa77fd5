// SPDX-License-Identifier: MIT
#pragma once

#include "engine/render/gl/GLFunctions.h"
#include "engine/view/GLView.h"

namespace desktop {

// Clears what of the window lies outside the design area to black. A window that is not
// 16:9 shows the whole design area and bars beside it; the screens draw a little past
// their design area (the battle's background is wider), which the bars hide.
void clearBars(const engine::gl::Functions& gl, const engine::GLView& view);

}  // namespace desktop
