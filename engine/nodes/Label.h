// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Text in a system font, measured by the font backend; centred on its position by
// default. With no fixed box the content size is the text's own size, and the horizontal
// alignment places the shorter lines of a text of several lines.
class Label : public Node {
  public:
    static std::shared_ptr<Label> create(const std::string& text, const std::string& font,
                                         float size) {
        return makeNode<Label>(text, font, size);
    }

    using Node::init;  // the plain set-up stays visible beside this one
    bool init(const std::string& text, const std::string& font, float size);
    const char* className() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    const std::string& getFontName() const { return mFont; }
    float getFontSize() const { return mSize; }
    void setTextColor(Color color) { mColor = color; }
    Color getTextColor() const { return mColor; }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return mHAlign; }
    TextVAlignment getVerticalAlignment() const { return mVAlign; }

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;
    void dumpProperties(nlohmann::json& out) const override;

  private:
    struct Line {
        std::string text;
        float x = 0;  // left edge within the content box
        float y = 0;  // bottom edge
    };
    void layout();

    std::string mText;
    std::string mFont;
    float mSize = 0;
    Color mColor;
    TextHAlignment mHAlign = TextHAlignment::Left;
    TextVAlignment mVAlign = TextVAlignment::Top;
    std::vector<Line> mLines;
};

}  // namespace engine
