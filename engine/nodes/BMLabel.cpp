// SPDX-License-Identifier: MIT
#include "engine/nodes/BMLabel.h"

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "engine/res/Picture.h"
#include "engine/res/Utf8.h"

namespace engine {

bool BMLabel::init(const std::string& text, const std::string& fntFile) {
    setAnchorPoint({0.5f, 0.5f});
    mFontName = fntFile;
    mFont = loadBMFont(fntFile);
    mText = text;
    layout();
    return true;
}

void BMLabel::setString(const std::string& text) {
    if (text == mText) {
        return;  // the battle rewrites its counters every frame
    }
    mText = text;
    layout();
}

void BMLabel::layout() {
    setContentSize(mFont ? mFont->measure(mText) : Picture::kPlaceholderSize);
}

void BMLabel::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    if (!mFont) {
        Picture{}.draw(renderer, toWorld, opacity);
        return;
    }
    // Lines go down from the top of the content box; glyph rectangles are top-left based.
    float lineTop = getContentSize().height;
    float pen = 0;
    char32_t prev = 0;
    for (size_t i = 0; i < mText.size();) {
        char32_t cp = nextCodePoint(mText, i);
        if (cp == U'\n') {
            lineTop -= mFont->lineHeight();
            pen = 0;
            prev = 0;
            continue;
        }
        const BMFont::Glyph* g = mFont->glyph(cp);
        if (!g) {
            prev = 0;
            continue;
        }
        pen += mFont->kerning(prev, cp);
        prev = cp;
        if (g->rect.size.width > 0 && g->rect.size.height > 0) {
            ImageQuad quad;
            quad.file = &mFont->pagePath(g->page);
            quad.src = g->rect;
            quad.opacity = opacity;
            Affine shift;
            shift.tx = pen + g->xoffset;
            shift.ty = lineTop - g->yoffset - g->rect.size.height;
            quad.toWorld = toWorld * shift;
            renderer.drawImage(quad);
        }
        pen += g->xadvance;
    }
}

void BMLabel::dumpProperties(nlohmann::json& out) const {
    out["text"] = mText;
    out["font"] = std::string_view(mFontName);
}

}  // namespace engine
