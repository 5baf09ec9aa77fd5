// SPDX-License-Identifier: MIT
#include "engine/render/gl/SplitColumns.h"

#include <algorithm>

#include "engine/director/Transition.h"

namespace engine::gl {

std::vector<Strip> splitColumns(int frameWidth, int frameHeight, float scale, float progress) {
    const int columns = TransitionSplitCols::kColumns;
    float travel = (frameHeight / scale) * progress;
    int shift = std::min(static_cast<int>(travel * scale + 0.5f), frameHeight);
    std::vector<Strip> strips;
    for (int c = 0; c < columns; ++c) {
        int x0 = frameWidth * c / columns;
        int x1 = frameWidth * (c + 1) / columns;
        // Only what was on screen slides: nodes parked off screen (a hub's waiting panels)
        // must not come into view with the strip.
        bool up = c % 2 == 0;
        strips.push_back({x0, up ? shift : 0, x1 - x0, frameHeight - shift, up ? travel : -travel});
    }
    return strips;
}

std::vector<Box> stripBoxes(const std::vector<Strip>& strips, Vec2 origin, float scale) {
    auto design = [&](float px, float o) { return (px - o) / scale; };
    std::vector<Box> boxes;
    for (const Strip& s : strips) {
        if (s.width > 0 && s.height > 0) {
            boxes.push_back({design(static_cast<float>(s.x), origin.x),
                             design(static_cast<float>(s.y), origin.y),
                             design(static_cast<float>(s.x + s.width), origin.x),
                             design(static_cast<float>(s.y + s.height), origin.y)});
        }
    }
    return boxes;
}

}  // namespace engine::gl
