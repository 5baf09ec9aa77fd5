// SPDX-License-Identifier: MIT
#include "common/TwoButtonBox.h"

#include "common/Sprites.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/Picture.h"
#include "engine/res/PictureWatch.h"

namespace box {

namespace {
constexpr const char* kDim = "translucent.png";

engine::Vec2 fromMiddle(engine::Size visible, engine::Vec2 at) {
    return {visible.width / 2 + at.x, visible.height / 2 + at.y};
}
}  // namespace

engine::Sprite* TwoButtonBox::addBack(engine::Node& parent, engine::Size visible,
                                      const char* picture) const {
    if (mLook.dimName) {
        sprites::addSprite(parent, kDim, fromMiddle(visible, {0, 0}), mLook.z, mLook.dimName);
    }
    return sprites::addSprite(parent, picture ? picture : mLook.picture,
                              fromMiddle(visible, mLook.pictureAt), mLook.z, mLook.pictureName);
}

void TwoButtonBox::nameAhead(const std::vector<std::string>& pictures) const {
    engine::NamingAhead ahead;
    if (mLook.dimName) {
        engine::loadPicture(kDim);
    }
    for (const auto& byCursor : mLook.looks) {
        for (const ButtonLook& look : byCursor) {
            for (const char* file : {look.left, look.right, look.frame}) {
                engine::loadPicture(file);
            }
        }
    }
    for (const auto& file : pictures) {
        engine::loadPicture(file);
    }
}

void TwoButtonBox::addFront(engine::Node& parent, engine::Size visible, int cursor) const {
    const ButtonLook& look = mLook.looks[0][0];
    const char* pictures[2] = {look.left, look.right};
    for (int b = 0; b < 2; ++b) {
        if (mLook.buttonNames[b]) {
            sprites::addSprite(parent, pictures[b], fromMiddle(visible, mLook.buttonAt[b]), mLook.z,
                               mLook.buttonNames[b]);
        }
    }
    sprites::addSprite(parent, look.frame, fromMiddle(visible, mLook.buttonAt[cursor]), mLook.z,
                       mLook.frameName);
}

void TwoButtonBox::remove(engine::Node& parent) const {
    const char* first = mLook.pictureName ? mLook.pictureName : mLook.frameName;
    if (!parent.getChildByName(first)) {
        return;
    }
    for (const char* name : {mLook.pictureName, mLook.buttonNames[0], mLook.buttonNames[1],
                             mLook.frameName, mLook.dimName}) {
        if (name) {
            parent.removeChildByName(name);
        }
    }
}

void TwoButtonBox::moveFrame(engine::Node& parent, engine::Size visible, int cursor) const {
    if (engine::Node* frame = parent.getChildByName(mLook.frameName)) {
        frame->setPositionX(mLook.frameXFixed ? mLook.fixedFrameX[cursor]
                                              : visible.width / 2 + mLook.buttonAt[cursor].x);
    }
}

void TwoButtonBox::paint(engine::Node& parent, int cursor, int blink) const {
    if (!mLook.buttonNames[0] || !mLook.buttonNames[1]) {
        return;  // nothing blinks on a box whose buttons are drawn on its picture
    }
    auto* left = parent.getChild<engine::Sprite>(mLook.buttonNames[0]);
    auto* right = parent.getChild<engine::Sprite>(mLook.buttonNames[1]);
    auto* frame = parent.getChild<engine::Sprite>(mLook.frameName);
    if (!left || !right || !frame) {
        return;
    }
    const ButtonLook& look = mLook.looks[cursor == 1][blink == 1];
    left->setTexture(look.left);
    right->setTexture(look.right);
    frame->setTexture(look.frame);
}

}  // namespace box
