// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/res/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

// A horizontal bar over a picture that fills from its left edge: at p percent it shows the
// left p percent of the picture. Its size is the whole picture's, centred by default.
class ProgressBar : public Node {
  public:
    static std::shared_ptr<ProgressBar> create(const std::string& fileName) {
        return makeNode<ProgressBar>(fileName);
    }

    using Node::init;  // the plain set-up stays visible beside this one
    bool init(const std::string& fileName);
    const char* className() const override { return "ProgressBar"; }

    // Clamped to 0..100.
    void setPercentage(float percent);
    float getPercentage() const { return mPercent; }
    // Replaces the picture; the percentage stays.
    void setImage(const std::string& fileName);
    const std::string& getImageName() const { return mImageName; }

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;
    void dumpProperties(nlohmann::json& out) const override;

  private:
    Picture mPicture;
    std::string mImageName;
    float mPercent = 0;
};

}  // namespace engine
