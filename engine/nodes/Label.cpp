// SPDX-License-Identifier: MIT
#include "engine/nodes/Label.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/font/FontBackend.h"

namespace engine {

bool Label::init(const std::string& text, const std::string& font, float size) {
    setAnchorPoint({0.5f, 0.5f});
    mText = text;
    mFont = font;
    mSize = size;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == mText) {
        return;
    }
    mText = text;
    layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    mHAlign = h;
    mVAlign = v;
    layout();
}

void Label::layout() {
    FontBackend& fonts = fontBackend();
    std::vector<std::pair<std::string, float>> lines;
    float width = 0;
    size_t start = 0;
    while (true) {
        size_t nl = mText.find('\n', start);
        std::string line = mText.substr(start, nl == std::string::npos ? nl : nl - start);
        float w = fonts.lineWidth(line, mFont, mSize);
        width = std::max(width, w);
        lines.emplace_back(std::move(line), w);
        if (nl == std::string::npos) {
            break;
        }
        start = nl + 1;
    }
    float lineHeight = fonts.lineHeight(mFont, mSize);
    float height = lineHeight * static_cast<float>(lines.size());
    setContentSize({width, height});
    mLines.clear();
    float top = height;
    for (auto& [text, w] : lines) {
        Line line;
        line.x = mHAlign == TextHAlignment::Left     ? 0
                 : mHAlign == TextHAlignment::Center ? (width - w) / 2
                                                     : width - w;
        top -= lineHeight;
        line.y = top;
        line.text = std::move(text);
        if (!line.text.empty()) {
            mLines.push_back(std::move(line));
        }
    }
}

void Label::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    for (const Line& line : mLines) {
        TextQuad quad;
        quad.text = &line.text;
        quad.font = &mFont;
        quad.size = mSize;
        quad.color = mColor;
        quad.anchor = Vec2(0, 0);
        Affine shift;
        shift.tx = line.x;
        shift.ty = line.y;
        quad.toWorld = toWorld * shift;
        quad.opacity = opacity;
        renderer.drawText(quad);
    }
}

void Label::dumpProperties(nlohmann::json& out) const {
    out["text"] = mText;
    out["font"] = mFont;
}

}  // namespace engine
