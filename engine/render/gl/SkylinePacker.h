// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

namespace engine::gl {

// Places rectangles on an atlas page along a skyline: each new one goes where its top ends
// lowest, resting on what is already there. Each place keeps `padding` free pixels on every
// side, which the caller fills with copies of the picture's edge so that filtering never
// reads a neighbour.
class SkylinePacker {
  public:
    struct Place {
        int x = 0, y = 0;  // top-left of the picture itself, inside its padding
    };

    SkylinePacker(int width, int height, int padding);
    std::optional<Place> insert(int w, int h);
    void clear();
    // After clear(), marks a picture left in place at `at`: nothing goes below its bottom
    // edge in its columns. Room freed above what is kept is used again.
    void keep(Place at, int w, int h);
    int width() const { return mWidth; }
    int height() const { return mHeight; }

  private:
    struct Segment {
        int x = 0, y = 0, width = 0;  // y: the first free row above this stretch
    };
    // The row a w-wide rectangle would rest on from segment i, or -1 when it runs off.
    int restingRow(size_t i, int w) const;

    int mWidth, mHeight, mPadding;
    std::vector<Segment> mSkyline;
};

}  // namespace engine::gl
