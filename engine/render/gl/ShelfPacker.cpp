#include "engine/render/gl/ShelfPacker.h"

namespace engine::gl {

ShelfPacker::ShelfPacker(int width, int height, int padding)
    : mWidth(width), mHeight(height), mPadding(padding) {}

void ShelfPacker::clear() {
    mShelves.clear();
    mNextY = 0;
}

std::optional<ShelfPacker::Place> ShelfPacker::insert(int w, int h) {
    int pw = w + 2 * mPadding;
    int ph = h + 2 * mPadding;
    if (w <= 0 || h <= 0 || pw > mWidth || ph > mHeight) {
        return std::nullopt;
    }
    // The shelf that wastes the least height, among those with room left in the row.
    Shelf* best = nullptr;
    for (auto& s : mShelves) {
        if (s.height >= ph && s.used + pw <= mWidth && (!best || s.height < best->height)) {
            best = &s;
        }
    }
    // A picture much lower than every shelf would waste a row's height: open its own.
    if (best && best->height > ph * 2 && mNextY + ph <= mHeight) {
        best = nullptr;
    }
    if (!best) {
        if (mNextY + ph > mHeight) {
            return std::nullopt;
        }
        mShelves.push_back({mNextY, ph, 0});
        mNextY += ph;
        best = &mShelves.back();
    }
    Place p{best->used + mPadding, best->y + mPadding};
    best->used += pw;
    return p;
}

}  // namespace engine::gl
