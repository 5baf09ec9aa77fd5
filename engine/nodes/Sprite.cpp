// SPDX-License-Identifier: MIT
#include "engine/nodes/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto sprite = makeNode<Sprite>();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(mPicture.size);
    return true;
}

bool Sprite::init(const std::string& fileName) {
    init();
    setTexture(fileName);
    return true;
}

void Sprite::setTexture(const std::string& fileName) {
    setPicture(loadPicture(fileName), fileName);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setPicture(loadFramePicture(frameName), frameName);
}

void Sprite::setTextureRect(const std::string& fileName, Rect rect) {
    setPicture(loadPictureRect(fileName, rect), fileName);
}

void Sprite::setPicture(const Picture& picture, const std::string& name) {
    mPicture = picture;
    mImageName = name;  // reuses the old name's buffer when a timeline swaps pictures
    setContentSize(mPicture.size);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    mPicture.draw(renderer, toWorld, opacity);
}

void Sprite::dumpProperties(nlohmann::json& out) const {
    out["image"] = std::string_view(mImageName);
}

}  // namespace engine
