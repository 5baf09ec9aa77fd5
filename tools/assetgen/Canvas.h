// SPDX-License-Identifier: MIT
#pragma once
// A picture being drawn: a cairo ARGB32 surface plus conversion to straight-alpha RGBA.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Marks.h"

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
Rgba hex(uint32_t rgb, double a = 1.0);
Rgba mix(Rgba x, Rgba y, double t);
Rgba lighter(Rgba c, double t);  // towards white
Rgba darker(Rgba c, double t);   // towards black
Rgba withAlpha(Rgba c, double a);
// Hue in degrees, saturation and value in 0..1.
Rgba hsv(double h, double s, double v);

class Canvas {
  public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& o) noexcept;

    int width() const { return mW; }
    int height() const { return mH; }
    cairo_t* cr() { return mCr; }
    cairo_surface_t* surface() { return mSurface; }

    // Straight-alpha RGBA rows, top row first.
    std::vector<uint8_t> rgba();
    // Copies another canvas onto this one at (x, y), with its marks.
    void paste(Canvas& other, double x, double y, double alpha = 1.0);
    // The text, icons and plates drawn so far, in drawing order.
    const Marks& marks() const { return *mMarks; }

  private:
    int mW, mH;
    cairo_surface_t* mSurface;
    cairo_t* mCr;
    std::unique_ptr<Marks> mMarks;  // on the heap: the context points at it across moves
};

void setColour(cairo_t* cr, Rgba c);

}  // namespace assetgen
