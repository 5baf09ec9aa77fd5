// SPDX-License-Identifier: MIT
#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/font/FontBackend.h"
#include "engine/res/ResourceLog.h"

namespace engine::gl {
namespace {
constexpr int kPadding = 1;
constexpr int kWhiteSize = 4;
// One worker keeps up with the screens' covers, and a second one's pictures in flight cost
// more memory than its speed saves at a switch.
constexpr int kDecoderThreads = 1;
}  // namespace

TextureCache::TextureCache(const Functions& gl, int pageSize, int textPageWidth)
    : mGl(gl),
      mPageSize(pageSize),
      mTextPageWidth(textPageWidth),
      mDecoder(std::make_unique<PictureDecoder>(kDecoderThreads)) {
    mGl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Pixels white;
    white.width = white.height = kWhiteSize;
    white.rgba.assign(kWhiteSize * kWhiteSize * 4, 255);
    white.opaque = true;
    place(mPages, white, mWhite);  // its page's count keeps that page for good
    mWhite.solid = true;
}

TextureCache::~TextureCache() {
    mDecoder.reset();
    for (const auto* list : {&mPages, &mTextPages}) {
        for (const auto& p : *list) {
            mGl.DeleteTextures(1, &p.texture);
        }
    }
    if (!mSingles.empty()) {
        mGl.DeleteTextures(static_cast<GLsizei>(mSingles.size()), mSingles.data());
    }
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
    mUploaded += px.rgba.size() / 4;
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
        out.texture = createTexture(mGl, px.width, px.height, px.rgba.data());
        mUploaded += px.rgba.size() / 4;
        mSingles.push_back(out.texture);
        mSingleBytes += px.rgba.size();
        out.x = out.y = 0;
        out.texWidth = static_cast<float>(px.width);
        out.texHeight = static_cast<float>(px.height);
        return true;
    }
    const bool text = &pages == &mTextPages;
    const int pageWidth = text ? mTextPageWidth : mPageSize;
    const int pageHeight = text ? mTextPageWidth / 8 : mPageSize;
    if (px.width + 2 * kPadding > pageWidth || px.height + 2 * kPadding > pageHeight) {
        return false;  // a line of text longer than a page is not drawn
    }
    auto placeOn = [&](Page& page) {
        auto at = page.packer.insert(px.width, px.height);
        if (!at) {
            return false;
        }
        upload(page, *at, px);
        ++page.pictures;
        out.texture = page.texture;
        out.x = static_cast<float>(at->x);
        out.y = static_cast<float>(at->y);
        out.texWidth = static_cast<float>(pageWidth);
        out.texHeight = static_cast<float>(pageHeight);
        if (!text) {
            mLastPage = page.texture;
        }
        return true;
    };
    // The page the last picture went to first: the pictures a screen asks for together
    // then share a page, and so a draw call, rather than each filling whatever room the
    // screens before left on some older page.
    if (!text) {
        auto last = std::find_if(pages.begin(), pages.end(),
                                 [&](const Page& p) { return p.texture == mLastPage; });
        if (last != pages.end() && placeOn(*last)) {
            return true;
        }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (auto& page : pages) {
            if (placeOn(page)) {
                return true;
            }
        }
        if (attempt == 0) {
            if (text && !pages.empty()) {
                mTextOverflow = true;
            }
            pages.push_back({createTexture(mGl, pageWidth, pageHeight, nullptr),
                             SkylinePacker(pageWidth, pageHeight, kPadding)});
        }
    }
    return false;
}

const Region& TextureCache::picture(const std::string& path) {
    auto it = mPictures.find(path);
    if (it != mPictures.end()) {
        return it->second.region;
    }
    if (auto spot = mSpots.find(path); spot != mSpots.end()) {
        DecodedPicture again = spotPicture(spot->second.shape, spot->second.opaque);
        mSpots.erase(spot);
        return store(path, std::move(again));
    }
    std::optional<DecodedPicture> ahead = mDecoder->take(path);
    return store(path, ahead ? std::move(*ahead) : decodeWithShape(path));
}

const Region* TextureCache::placed(const std::string& path, bool atRest) {
    auto it = mPictures.find(path);
    if (it == mPictures.end()) {
        return nullptr;
    }
    if (atRest) {
        it->second.drawn = mFrame;
    }
    return &it->second.region;
}

void TextureCache::prefetch(const std::string& path, bool ahead) {
    auto it = mPictures.find(path);
    if (it == mPictures.end()) {
        if (!mSpots.count(path)) {  // a spot is placed at its first draw, at no cost
            mAsked.push_back(path);
        }
    } else if (ahead) {
        it->second.wanted = mFrame + 1;  // named in the step before that frame's draw
    }
}

void TextureCache::endFrame() {
    for (const auto& path : mAsked) {
        if (!mPictures.count(path)) {  // not decoded at a draw since it was asked for
            mDecoder->request(path);
        }
    }
    mAsked.clear();
}

const Region& TextureCache::store(const std::string& path, DecodedPicture decoded) {
    Entry& e = mPictures[path];
    e.placedAt = mFrame;
    Region& r = e.region;
    if (!decoded.error.empty()) {
        reportResourceError("picture " + path + ": cannot decode: " + decoded.error);
        r = mWhite;
        r.failed = true;
        return r;
    }
    if (!place(mPages, decoded.pixels, r)) {
        r = mWhite;
        r.failed = true;
        return r;
    }
    r.shape = decoded.shape;
    r.solid = decoded.shape.uniform;  // drawn from the spot's middle, at any size
    return r;
}

void TextureCache::release(std::uint64_t since, bool keepAhead) {
    for (auto it = mPictures.begin(); it != mPictures.end();) {
        const Entry& e = it->second;
        // A picture that failed stays: it holds no texture, and its fault is told once.
        if (e.region.failed || e.drawn >= since || e.placedAt >= since ||
            (keepAhead && e.wanted >= since)) {
            ++it;
            continue;
        }
        if (e.region.solid) {
            mSpots[it->first] = {e.region.shape, e.region.opaque};
        }
        GLuint texture = e.region.texture;
        if (auto single = std::find(mSingles.begin(), mSingles.end(), texture);
            single != mSingles.end()) {
            mGl.DeleteTextures(1, &texture);
            mSingles.erase(single);
            mSingleBytes -= static_cast<std::size_t>(e.region.width) * e.region.height * 4;
        } else if (auto page = std::find_if(mPages.begin(), mPages.end(),
                                            [&](const Page& p) { return p.texture == texture; });
                   page != mPages.end() && --page->pictures == 0) {
            mGl.DeleteTextures(1, &texture);
            mPages.erase(page);
        }
        it = mPictures.erase(it);
    }
    // Each page's room is found again from what is left on it, so a page a few kept
    // pictures hold is filled by the next screen rather than a new one made beside it.
    for (auto& page : mPages) {
        page.packer.clear();
    }
    auto keep = [&](const Region& r) {
        auto page = std::find_if(mPages.begin(), mPages.end(),
                                 [&](const Page& p) { return p.texture == r.texture; });
        if (page != mPages.end()) {
            page->packer.keep({static_cast<int>(r.x), static_cast<int>(r.y)}, r.width, r.height);
        }
    };
    keep(mWhite);
    for (const auto& [path, e] : mPictures) {
        if (!e.region.failed) {
            keep(e.region);
        }
    }
}

const Region& TextureCache::text(std::string_view text, std::string_view font, int pixelSize,
                                 FontBackend& fonts) {
    std::string key;
    key.reserve(text.size() + font.size() + 8);
    key.append(font).append(1, '\x1f').append(std::to_string(pixelSize)).append(1, '\x1f');
    key.append(text);
    auto it = mTexts.find(key);
    if (it != mTexts.end()) {
        return it->second;
    }
    Region& r = mTexts[key];
    Bitmap img;
    if (!fonts.rasterise(text, font, pixelSize, img) || img.width <= 0 || img.height <= 0) {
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

std::size_t TextureCache::textureBytes() const {
    const std::size_t page = static_cast<std::size_t>(mPageSize) * mPageSize * 4;
    const std::size_t textPage =
        static_cast<std::size_t>(mTextPageWidth) * (mTextPageWidth / 8) * 4;
    return mPages.size() * page + mSingleBytes + mTextPages.size() * textPage;
}

TextureCache::Freed TextureCache::freeRebuildable() {
    Freed freed;
    const std::size_t bytes = textureBytes();
    const int pictures = this->pictures();
    release(mFrame, false);
    freed.pictures = pictures - this->pictures();
    freed.textLines = textLines();
    mTexts.clear();
    for (const Page& p : mTextPages) {
        mGl.DeleteTextures(1, &p.texture);
    }
    mTextPages.clear();
    mTextOverflow = false;
    freed.textureBytes = bytes - textureBytes();
    std::tie(freed.decoded, freed.decodedBytes) = mDecoder->dropFinished();
    return freed;
}

void TextureCache::beginFrame() {
    ++mFrame;
    mUploaded = 0;
    while (!mHeld && mUploaded < kUploadPixels) {
        auto done =
            mDecoder->takeAnyFinished(mUploaded == 0 ? SIZE_MAX : kUploadPixels - mUploaded);
        if (!done) {
            break;
        }
        if (!mPictures.count(done->first)) {
            store(done->first, std::move(done->second));
        }
    }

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
