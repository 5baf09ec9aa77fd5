// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace box {

// The pictures of a box's two buttons and of the frame around the selected one.
struct ButtonLook {
    const char* left;
    const char* right;
    const char* frame;
};

// A box with two buttons, a cursor on one of them (0 left, 1 right) shown by a frame, and a
// blink: what it is made of and where, by name. Positions are from the screen's middle.
struct BoxLook {
    int z;
    const char* dimName;      // the translucent layer under the box; null: none
    const char* pictureName;  // null: the picture has no name
    const char* picture;
    engine::Vec2 pictureAt;
    const char* buttonNames[2];  // null: the buttons are drawn on the picture
    engine::Vec2 buttonAt[2];    // the frame starts on the selected one
    const char* frameName;
    // Where the frame goes when the cursor moves, by cursor: fixed design x values, or (when
    // not fixed) the buttons' x.
    bool frameXFixed;
    float fixedFrameX[2];
    // By [cursor][blink]: only the selected button and the frame blink.
    ButtonLook looks[2][2];
};

// One two-button box of a screen; the screen keeps the cursor and the blink phase, under
// the names its state uses.
class TwoButtonBox {
  public:
    explicit constexpr TwoButtonBox(const BoxLook& look) : mLook(look) {}
    const BoxLook& look() const { return mLook; }

    // The dim layer and the box's picture (`picture`, or the look's when null); returns the
    // picture for the caller's tweaks.
    engine::Sprite* addBack(engine::Node& parent, engine::Size visible,
                            const char* picture = nullptr) const;
    // Names what the box draws, for a renderer to have it ready and keep it through the switch
    // under way: the dim, the buttons and the frame in every cursor and blink phase, and
    // `pictures` (each picture the box may show).
    void nameAhead(const std::vector<std::string>& pictures) const;
    // The buttons and the frame on the button `cursor`.
    void addFront(engine::Node& parent, engine::Size visible, int cursor) const;
    // Every node of the box, when it is there.
    void remove(engine::Node& parent) const;
    // The frame on the button `cursor`.
    void moveFrame(engine::Node& parent, engine::Size visible, int cursor) const;
    // The pictures of the buttons and the frame for this cursor and blink phase.
    void paint(engine::Node& parent, int cursor, int blink) const;

  private:
    BoxLook mLook;
};

// The other button.
inline int flip(int cursor) {
    return 1 - cursor;
}

}  // namespace box
