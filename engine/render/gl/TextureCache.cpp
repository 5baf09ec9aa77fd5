#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <cstring>

#include "engine/render/gl/TextRaster.h"
#include "engine/res/ResourceLog.h"

namespace engine::gl {
namespace {
constexpr int kPadding = 1;
constexpr int kWhiteSize = 4;
}  // namespace

TextureCache::TextureCache(const Functions& gl, int pageSize) : mGl(gl), mPageSize(pageSize) {
    mGl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Pixels white;
    white.width = white.height = kWhiteSize;
    white.rgba.assign(kWhiteSize * kWhiteSize * 4, 255);
    white.opaque = true;
    place(mPages, white, mWhite);
    mWhite.solid = true;
}

TextureCache::~TextureCache() {
    for (const auto* list : {&mPages, &mTextPages}) {
        for (const auto& p : *list) {
            mGl.DeleteTextures(1, &p.texture);
        }
    }
    if (!mSingles.empty()) {
        mGl.DeleteTextures(static_cast<GLsizei>(mSingles.size()), mSingles.data());
    }
}

GLuint TextureCache::createTexture(int w, int h, const void* rgba) {
    GLuint t = 0;
    mGl.GenTextures(1, &t);
    mGl.BindTexture(GL_TEXTURE_2D, t);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Non-power-of-two sizes on ES 2.0 need clamping and no mipmaps.
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    mGl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
}

void TextureCache::upload(const Page& page, SkylinePacker::Place at, const Pixels& px) {
    // The picture with its edge pixels repeated once around it.
    int w = px.width + 2 * kPadding;
    int h = px.height + 2 * kPadding;
    std::vector<std::uint8_t> buf(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        int sy = std::clamp(y - kPadding, 0, px.height - 1);
        for (int x = 0; x < w; ++x) {
            int sx = std::clamp(x - kPadding, 0, px.width - 1);
            std::memcpy(&buf[(static_cast<size_t>(y) * w + x) * 4],
                        &px.rgba[(static_cast<size_t>(sy) * px.width + sx) * 4], 4);
        }
    }
    mGl.BindTexture(GL_TEXTURE_2D, page.texture);
    mGl.TexSubImage2D(GL_TEXTURE_2D, 0, at.x - kPadding, at.y - kPadding, w, h, GL_RGBA,
                      GL_UNSIGNED_BYTE, buf.data());
}

bool TextureCache::place(std::vector<Page>& pages, const Pixels& px, Region& out) {
    out.width = px.width;
    out.height = px.height;
    out.opaque = px.opaque;
    int limit = mPageSize / 2;
    if (&pages == &mPages && (px.width > limit || px.height > limit)) {
        out.texture = createTexture(px.width, px.height, px.rgba.data());
        mSingles.push_back(out.texture);
        out.x = out.y = 0;
        out.texWidth = static_cast<float>(px.width);
        out.texHeight = static_cast<float>(px.height);
        return true;
    }
    if (px.width + 2 * kPadding > mPageSize || px.height + 2 * kPadding > mPageSize) {
        return false;  // a line of text longer than a page is not drawn
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (auto& page : pages) {
            if (auto at = page.packer.insert(px.width, px.height)) {
                upload(page, *at, px);
                out.texture = page.texture;
                out.x = static_cast<float>(at->x);
                out.y = static_cast<float>(at->y);
                out.texWidth = out.texHeight = static_cast<float>(mPageSize);
                return true;
            }
        }
        if (attempt == 0) {
            if (&pages == &mTextPages && !pages.empty()) {
                mTextOverflow = true;
            }
            pages.push_back({createTexture(mPageSize, mPageSize, nullptr),
                             SkylinePacker(mPageSize, mPageSize, kPadding)});
        }
    }
    return false;
}

const Region& TextureCache::picture(const std::string& path) {
    auto it = mPictures.find(path);
    if (it != mPictures.end()) {
        return it->second;
    }
    Region& r = mPictures[path];
    Pixels px;
    std::string error;
    if (!decodePicture(path, px, error)) {
        reportResourceError("picture " + path + ": cannot decode: " + error);
        r = mWhite;
        r.failed = true;
        return r;
    }
    PictureShape shape = analyseShape(px);
    if (!place(mPages, px, r)) {
        r = mWhite;
        r.failed = true;
        return r;
    }
    r.shape = shape;
    return r;
}

const Region& TextureCache::text(std::string_view text, std::string_view font, int pixelSize,
                                 TextRasteriser& rasteriser) {
    std::string key;
    key.reserve(text.size() + font.size() + 8);
    key.append(font).append(1, '\x1f').append(std::to_string(pixelSize)).append(1, '\x1f');
    key.append(text);
    auto it = mTexts.find(key);
    if (it != mTexts.end()) {
        return it->second;
    }
    Region& r = mTexts[key];
    TextImage img;
    if (!rasteriser.rasterise(text, font, pixelSize, img) || img.width <= 0 || img.height <= 0) {
        r = Region{};  // nothing to draw (an empty line)
        return r;
    }
    Pixels px;
    px.width = img.width;
    px.height = img.height;
    px.rgba = std::move(img.rgba);
    if (!place(mTextPages, px, r)) {
        r = Region{};
    }
    return r;
}

void TextureCache::beginFrame() {
    if (!mTextOverflow) {
        return;
    }
    mTextOverflow = false;
    mTexts.clear();
    // Keep one page and reuse it; the others go.
    for (size_t i = 1; i < mTextPages.size(); ++i) {
        mGl.DeleteTextures(1, &mTextPages[i].texture);
    }
    mTextPages.erase(mTextPages.begin() + 1, mTextPages.end());
    mTextPages[0].packer.clear();
}

}  // namespace engine::gl
