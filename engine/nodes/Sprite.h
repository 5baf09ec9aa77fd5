// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/base/BlockString.h"

#include "engine/res/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture node: a picture file or an atlas frame, centred on its position by default.
// A missing picture shows as a magenta box, so a wrong name is seen, not hidden.
class Sprite : public Node {
  public:
    static std::shared_ptr<Sprite> create(const std::string& fileName) {
        return makeNode<Sprite>(fileName);
    }
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool init(const std::string& fileName);
    const char* className() const override { return "Sprite"; }

    // Swaps the picture by file name; the content size follows the new picture.
    void setTexture(const std::string& fileName);
    void setSpriteFrame(const std::string& frameName);
    // A rectangle of a picture file (a frame of a frame animation).
    void setTextureRect(const std::string& fileName, Rect rect);
    // A picture resolved elsewhere, shown under the given name.
    void setPicture(const Picture& picture, const std::string& name);

    std::string_view getImageName() const { return mImageName; }
    const Picture& getPicture() const { return mPicture; }

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;
    void dumpProperties(nlohmann::json& out) const override;

  private:
    Picture mPicture;
    BlockString mImageName;
};

}  // namespace engine
