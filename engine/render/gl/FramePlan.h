// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/gl/GLFunctions.h"

namespace engine::gl {

// An axis-aligned box in design units, [x0, x1) x [y0, y1).
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    float area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
    bool contains(const Box& o) const {
        return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1;
    }
    bool overlaps(const Box& o) const { return o.x0 < x1 && o.x1 > x0 && o.y0 < y1 && o.y1 > y0; }
};

// One quad as the scene graph handed it in, in design units. Corners are the local
// rectangle's (x0, y0), (x1, y0), (x0, y1), (x1, y1) with texture coordinates to match.
struct PlanQuad {
    GLuint texture = 0;
    Vec2 corner[4];
    Vec2 uv[4];
    std::uint8_t colour[4] = {255, 255, 255, 255};  // premultiplied
    Box bounds;
    bool axisAligned = false;
    bool opaque = false;  // nothing under it shows through anywhere: drawn without blending
    Box hole;             // nothing of it shows here
    Box core;             // it hides what lies under it here
    Box core2;            // and here
    bool wash = false;    // one colour over the whole frame: folded into what it covers
    bool exact = false;   // nearest sampling gives what bilinear does: one texel per pixel
    std::uint8_t washColour[4] = {0, 0, 0, 0};  // premultiplied, what it paints with
};

struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
    std::uint8_t ar, ag, ab, aa;  // added in proportion to the quad's alpha (a folded wash)
};

// Consecutive pieces on one texture with one blending state: one draw call.
struct Batch {
    GLuint texture;
    bool blend;
    bool nearest;  // every quad of it is exact
    size_t firstVertex;
    size_t quads;
};

// What of a list of quads actually shows, as vertices and draw calls, in the list's order:
// quads under a later opaque part are dropped or cut around it, a picture's see-through
// middle is left out, and a wash of one colour over the whole frame is folded into the
// colours of what it covers instead of being drawn.
struct Plan {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    int hidden = 0;                   // quads of the list not drawn at all
    float area = 0;                   // drawn, in design units
    bool coversFrame = false;         // an opaque piece fills the frame: no clear needed
    std::vector<std::uint8_t> shown;  // per quad: whether any of it is drawn
};

// With `onlyWhatShows` false every quad from the last one that hides the whole frame is drawn
// as it came, blended, over a cleared frame (for comparisons). `paintedOver`: boxes that
// something drawn after the list paints opaque (a transition's outgoing strips), hiding what
// of the list lies under them.
void planFrame(const std::vector<PlanQuad>& quads, const Box& frame, size_t maxQuadsPerBatch,
               bool onlyWhatShows, Plan& out, std::span<const Box> paintedOver = {});

}  // namespace engine::gl
