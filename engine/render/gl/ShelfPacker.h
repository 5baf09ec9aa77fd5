#pragma once

#include <optional>
#include <vector>

namespace engine::gl {

// Places rectangles on an atlas page in rows ("shelves"). Each place keeps `padding` free
// pixels on every side, which the caller fills with copies of the picture's edge so that
// filtering never reads a neighbour.
class ShelfPacker {
  public:
    struct Place {
        int x = 0, y = 0;  // top-left of the picture itself, inside its padding
    };

    ShelfPacker(int width, int height, int padding);
    std::optional<Place> insert(int w, int h);
    void clear();
    int width() const { return mWidth; }
    int height() const { return mHeight; }

  private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    int mWidth, mHeight, mPadding;
    int mNextY = 0;
    std::vector<Shelf> mShelves;
};

}  // namespace engine::gl
