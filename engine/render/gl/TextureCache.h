// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/PictureDecoder.h"
#include "engine/render/gl/PictureShape.h"
#include "engine/render/gl/SkylinePacker.h"

namespace engine::gl {}  // namespace engine::gl
namespace engine {
class FontBackend;
}
namespace engine::gl {

// Where a picture lives in GPU memory: a texture and the picture's pixel rectangle in it.
struct Region {
    GLuint texture = 0;
    float x = 0, y = 0;  // the picture's top-left in its texture, pixels
    float texWidth = 1, texHeight = 1;
    int width = 0, height = 0;
    bool opaque = false;  // no pixel lets anything below show through
    bool solid = false;   // a spot of one colour: any source rectangle samples its middle
    bool failed = false;  // the file would not decode: drawn as the placeholder box
    PictureShape shape;   // pictures only, in the picture's own texels
};

// Pictures packed into shared atlas pages as they are first asked for, so that quads of
// different pictures share a texture and therefore a draw call. Pictures too big for a page
// get a texture of their own. Text lines go to pages of their own, dropped wholesale when
// they fill up, since texts that change every second would otherwise fill the atlas.
class TextureCache {
  public:
    // Picture pages are pageSize square; text pages textPageWidth wide, an eighth of
    // that tall.
    TextureCache(const Functions& gl, int pageSize, int textPageWidth);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Places the picture at its first use, decoding it unless a prefetch has already; a
    // picture that fails to decode logs one line and gives the white spot.
    const Region& picture(const std::string& path);
    // The picture when it is already placed, without decoding it. `atRest` marks it drawn
    // by the scene at rest (not a transition's outgoing one) this frame.
    const Region* placed(const std::string& path, bool atRest = false);
    // Has a picture decoded on a worker thread, from the end of this frame on (by then it
    // is known whether a transition holds the decodes back); beginFrame places a few of
    // those done.
    // `ahead`: named by a screen for the one it leads to, so kept through the next release.
    void prefetch(const std::string& path, bool ahead = false);
    void endFrame();
    const Region& text(std::string_view text, std::string_view font, int pixelSize,
                       FontBackend& fonts);
    const Region& white() const { return mWhite; }
    // Between frames: counts the frame, forgets the text lines when their pages overflowed,
    // and places pictures decoded ahead, at most `kUploadPixels` per frame (a picture larger
    // than that alone) so that no frame uploads a new screen's worth at once.
    void beginFrame();
    static constexpr std::size_t kUploadPixels = 1280 * 720;
    // Frees the textures of the pictures of a screen left behind: those neither drawn at
    // rest, nor placed, nor named ahead since frame `since` (a new screen's pictures, named
    // while it was built, are placed from its first frame on). A page goes once none of its
    // pictures is left.
    // `keepAhead` false: the pictures named ahead go too.
    void release(std::uint64_t since, bool keepAhead = true);
    std::uint64_t frame() const { return mFrame; }
    // Low memory, between frames: frees what is made again when next needed. The pictures
    // not drawn at rest this frame (named ahead or not), the pictures decoded ahead and not
    // placed, and every line of text (the glyphs are drawn again from the font).
    struct Freed {
        int pictures = 0;
        int decoded = 0;
        int textLines = 0;
        std::size_t textureBytes = 0;  // of the textures deleted
        std::size_t decodedBytes = 0;  // of the decoded pixels forgotten
    };
    Freed freeRebuildable();
    // While held, nothing is decoded ahead or placed between frames: a transition shows two
    // screens, and the new one's pictures under its cover can wait until the old one's have
    // gone. A picture that shows is still decoded at its draw.
    void hold(bool on) {
        mHeld = on;
        mDecoder->setPaused(on);
    }
    // Waits until every decode asked for is done (tests).
    void waitForDecodes() {
        endFrame();
        mDecoder->waitIdle();
    }

    int pageSize() const { return mPageSize; }
    int pictureTextures() const { return static_cast<int>(mPages.size() + mSingles.size()); }
    int textTextures() const { return static_cast<int>(mTextPages.size()); }
    int textLines() const { return static_cast<int>(mTexts.size()); }
    // GPU memory of every texture held.
    std::size_t textureBytes() const;
    // Pictures placed and kept; pixels uploaded since the last beginFrame.
    int pictures() const { return static_cast<int>(mPictures.size()); }
    std::size_t uploadedThisFrame() const { return mUploaded; }

  private:
    struct Page {
        GLuint texture = 0;
        SkylinePacker packer;
        int pictures = 0;  // placed and not released
    };
    struct Entry {
        Region region;
        std::uint64_t drawn = 0;  // the last frame it was drawn at rest
        std::uint64_t placedAt = 0;
        std::uint64_t wanted = 0;  // the frame a screen named it ahead for
    };
    bool place(std::vector<Page>& pages, const Pixels& px, Region& out);
    void upload(const Page& page, SkylinePacker::Place at, const Pixels& px);
    const Region& store(const std::string& path, DecodedPicture decoded);

    const Functions& mGl;
    int mPageSize;
    int mTextPageWidth;
    std::vector<Page> mPages;
    GLuint mLastPage = 0;  // the picture page placed on last
    std::vector<Page> mTextPages;
    std::vector<GLuint> mSingles;
    std::size_t mSingleBytes = 0;
    std::unordered_map<std::string, Entry> mPictures;
    // Pictures of one colour released with a screen: what it takes to place them again
    // without decoding them (a dim shows on many screens, and a screen-sized one is slow to
    // decode).
    struct Spot {
        PictureShape shape;
        bool opaque;
    };
    std::unordered_map<std::string, Spot> mSpots;
    std::unordered_map<std::string, Region> mTexts;
    Region mWhite;
    bool mTextOverflow = false;
    std::uint64_t mFrame = 0;
    bool mHeld = false;
    std::vector<std::string> mAsked;  // prefetches of this frame
    std::size_t mUploaded = 0;
    std::unique_ptr<PictureDecoder> mDecoder;
};

}  // namespace engine::gl
