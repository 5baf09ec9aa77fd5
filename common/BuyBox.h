// SPDX-License-Identifier: MIT
#pragma once

#include "engine/math/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace box {

// What a buy box offers: the picture it shows, and the name and price its red labels read.
struct Offer {
    const char* picture;
    const char* name;
    int price;
};

// The buy box of the battle and the panels: a picture with its buy (left) and cancel (right)
// buttons drawn on it, the offer's labels, and the frame on buy. The picture is made from
// `basePicture` and then shows the offer's.
void showBuyBox(engine::Node& parent, engine::Size visible, int z, const char* basePicture,
                const Offer& offer);
// Removes the box's nodes.
void hideBuyBox(engine::Node& parent);
// The frame on buy (cursor 0) or cancel (1).
void moveBuyFrame(engine::Node& parent, engine::Size visible, int cursor);

}  // namespace box
