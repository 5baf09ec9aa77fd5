// SPDX-License-Identifier: MIT
#include "common/BuyBox.h"

#include <string>

#include "common/TwoButtonBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace box {

namespace {
constexpr engine::Color kRed{255, 0, 0, 255};
constexpr float kButtonDx = 98;  // buy left of the middle, cancel right of it

constexpr BoxLook buyLook(int z, const char* basePicture) {
    return {z,
            nullptr,
            "BuyBox",
            basePicture,
            {0, 0},
            {nullptr, nullptr},
            {{-kButtonDx, -125}, {kButtonDx, -125}},
            "BuyCase",
            false,
            {0, 0},
            {{{nullptr, nullptr, "buycase.png"}, {nullptr, nullptr, "buycase.png"}},
             {{nullptr, nullptr, "buycase.png"}, {nullptr, nullptr, "buycase.png"}}}};
}

void addLabel(engine::Node& parent, const std::string& text, engine::Vec2 at, int z,
              const char* name) {
    auto label = engine::Label::create(text, "Arial", 40);
    label->setTextColor(kRed);
    label->setPosition(at);
    parent.addChild(std::move(label), z, name);
}
}  // namespace

void showBuyBox(engine::Node& parent, engine::Size visible, int z, const char* basePicture,
                const Offer& offer) {
    const TwoButtonBox box(buyLook(z, basePicture));
    const float w = visible.width, h = visible.height;
    box.addBack(parent, visible)->setTexture(offer.picture);
    addLabel(parent, offer.name, {w / 2 + 70, h / 2 + 75}, z, "PropName");
    addLabel(parent, std::to_string(offer.price), {w / 2, h / 2 + 10}, z, "PropPrice");
    box.addFront(parent, visible, 0);
}

void hideBuyBox(engine::Node& parent) {
    for (const char* name : {"BuyBox", "PropName", "PropPrice", "BuyCase"}) {
        parent.removeChildByName(name);
    }
}

void moveBuyFrame(engine::Node& parent, engine::Size visible, int cursor) {
    TwoButtonBox(buyLook(0, nullptr)).moveFrame(parent, visible, cursor);
}

}  // namespace box
