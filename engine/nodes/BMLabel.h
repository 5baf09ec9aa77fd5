// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/BlockString.h"

#include "engine/res/BMFont.h"
#include "engine/scene/Node.h"

namespace engine {

// Text in a bitmap font (.fnt), left aligned with no line width limit, centred on its
// position by default. A font that does not load shows as a magenta box.
class BMLabel : public Node {
  public:
    static std::shared_ptr<BMLabel> create(const std::string& text, const std::string& fntFile) {
        return makeNode<BMLabel>(text, fntFile);
    }

    using Node::init;  // the plain set-up stays visible beside this one
    bool init(const std::string& text, const std::string& fntFile);
    const char* className() const override { return "BMLabel"; }

    void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    std::string_view getFontName() const { return mFontName; }
    bool hasFont() const { return mFont != nullptr; }

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;
    void dumpProperties(nlohmann::json& out) const override;

  private:
    void layout();

    std::string mText;
    BlockString mFontName;
    std::shared_ptr<const BMFont> mFont;
};

}  // namespace engine
