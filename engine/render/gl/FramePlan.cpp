// SPDX-License-Identifier: MIT
#include "engine/render/gl/FramePlan.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

// Parts that hide less than this share of the frame are not worth cutting around.
constexpr float kOccluderShare = 0.005f;
// Quads smaller than this share of the frame are only dropped whole, never cut.
constexpr float kCutShare = 0.02f;
constexpr size_t kMaxOccluders = 32;
constexpr size_t kMaxPieces = 24;

Box intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The parts of `piece` outside `cut`: up to four boxes (above, below, left, right).
void subtract(const Box& piece, const Box& cut, std::vector<Box>& out) {
    if (!piece.overlaps(cut)) {
        out.push_back(piece);
        return;
    }
    Box in = intersect(piece, cut);
    if (piece.y0 < in.y0) {
        out.push_back({piece.x0, piece.y0, piece.x1, in.y0});
    }
    if (in.y1 < piece.y1) {
        out.push_back({piece.x0, in.y1, piece.x1, piece.y1});
    }
    if (piece.x0 < in.x0) {
        out.push_back({piece.x0, in.y0, in.x0, in.y1});
    }
    if (in.x1 < piece.x1) {
        out.push_back({in.x1, in.y0, piece.x1, in.y1});
    }
}

// A wash of colour w and alpha a over a picture p gives w + (1 - a) p. Folded into the
// quads under it, each quad's premultiplied colour s and alpha t become k s + t c with
// k = 1 - a and c = w, which composes to the same picture; later washes compose on top.
struct Fold {
    float k = 1;
    float c[3] = {0, 0, 0};
    void under(const std::uint8_t wash[4]) {
        // This wash lies under the ones already folded: they apply to it too.
        for (int i = 0; i < 3; ++i) {
            c[i] += k * (wash[i] / 255.0f);
        }
        k *= 1 - wash[3] / 255.0f;
    }
};

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

void addOccluder(std::vector<Box>& occluders, const Box& core, float frameArea) {
    if (!core.empty() && core.area() >= kOccluderShare * frameArea &&
        occluders.size() < kMaxOccluders) {
        // Largest first: they take the most away in the fewest cuts.
        auto at = std::find_if(occluders.begin(), occluders.end(),
                               [&](const Box& o) { return o.area() < core.area(); });
        occluders.insert(at, core);
    }
}

struct Piece {
    Box box;
    bool whole;  // the quad as it came, corners and all
};

// Pieces go into draw calls in the order given, and a piece joins an earlier call of its
// texture and blending when nothing drawn since that call overlaps it: pieces that share no
// pixel come out the same in either order, and pictures of one screen spread over several
// atlas pages would otherwise alternate between them call after call.
class Batcher {
  public:
    Batcher(size_t maxPerBatch, bool reorder, float frameArea)
        : mMax(maxPerBatch), mReorder(reorder), mNearestMerge(kNearestMergeShare * frameArea) {}

    void add(const Vertex (&v)[4], const Box& box, GLuint texture, bool blend, bool exact,
             float area) {
        Call* into = nullptr;
        for (size_t j = mCalls.size(); j-- > 0;) {
            Call& c = mCalls[j];
            if (c.texture == texture && c.blend == blend && c.boxes.size() < mMax) {
                // An exact piece draws the same bilinear; a call of few exact pixels goes
                // bilinear rather than splitting for them.
                if (exact || !c.nearest || c.exactArea <= mNearestMerge) {
                    into = &c;
                    break;
                }
            }
            if (!mReorder || c.overlaps(box)) {
                break;
            }
        }
        if (!into) {
            mCalls.push_back({texture, blend, exact, 0, box, {}, {}});
            into = &mCalls.back();
        }
        into->nearest = into->nearest && exact;
        into->exactArea += exact ? area : 0;
        into->bounds = {std::min(into->bounds.x0, box.x0), std::min(into->bounds.y0, box.y0),
                        std::max(into->bounds.x1, box.x1), std::max(into->bounds.y1, box.y1)};
        into->boxes.push_back(box);
        into->vertices.insert(into->vertices.end(), v, v + 4);
    }

    void finish(Plan& out) {
        for (Call& c : mCalls) {
            out.batches.push_back(
                {c.texture, c.blend, c.nearest, out.vertices.size(), c.boxes.size()});
            out.vertices.insert(out.vertices.end(), c.vertices.begin(), c.vertices.end());
        }
    }

  private:
    // Exact pixels a call may lose to bilinear sampling rather than split, as a share of
    // the frame.
    static constexpr float kNearestMergeShare = 0.05f;
    struct Call {
        GLuint texture;
        bool blend;
        bool nearest;
        float exactArea;
        Box bounds;
        std::vector<Box> boxes;
        std::vector<Vertex> vertices;
        bool overlaps(const Box& b) const {
            return bounds.overlaps(b) && std::any_of(boxes.begin(), boxes.end(),
                                                     [&](const Box& o) { return o.overlaps(b); });
        }
    };
    size_t mMax;
    bool mReorder;
    float mNearestMerge;
    std::vector<Call> mCalls;
};

void emit(const PlanQuad& q, const Piece& p, const Fold& f, const Box& frame, bool mayBlendOff,
          Batcher& batcher, Plan& out) {
    Vertex base{};
    for (int i = 0; i < 3; ++i) {
        (&base.r)[i] = byte(q.colour[i] * f.k);
        (&base.ar)[i] = byte(f.c[i] * 255);
    }
    base.a = q.colour[3];
    base.aa = 0;
    Vec2 pos[4];
    Vec2 uv[4];
    if (p.whole) {
        std::copy(q.corner, q.corner + 4, pos);
        std::copy(q.uv, q.uv + 4, uv);
    } else {
        // Texture coordinates follow the position linearly across an axis-aligned quad.
        const Vec2 c0 = q.corner[0], c3 = q.corner[3];
        auto at = [&](float x, float y) {
            float tx = (x - c0.x) / (c3.x - c0.x);
            float ty = (y - c0.y) / (c3.y - c0.y);
            return Vec2(q.uv[0].x + tx * (q.uv[3].x - q.uv[0].x),
                        q.uv[0].y + ty * (q.uv[3].y - q.uv[0].y));
        };
        const Box& b = p.box;
        pos[0] = {b.x0, b.y0}, pos[1] = {b.x1, b.y0}, pos[2] = {b.x0, b.y1}, pos[3] = {b.x1, b.y1};
        for (int i = 0; i < 4; ++i) {
            uv[i] = at(pos[i].x, pos[i].y);
        }
    }
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = base;
        v[i].x = pos[i].x, v[i].y = pos[i].y, v[i].u = uv[i].x, v[i].v = uv[i].y;
    }
    float area;
    if (p.whole && !q.axisAligned) {
        Vec2 e1 = q.corner[1] - q.corner[0], e2 = q.corner[2] - q.corner[0];
        float full = q.bounds.area();
        float share = full > 0 ? intersect(q.bounds, frame).area() / full : 0;
        area = std::fabs(e1.x * e2.y - e1.y * e2.x) * share;
    } else {
        area = intersect(p.box, frame).area();
    }
    out.area += area;
    bool blend = !(mayBlendOff && q.opaque && q.colour[3] == 255);
    batcher.add(v, p.box, q.texture, blend, q.exact, area);
}

}  // namespace

void planFrame(const std::vector<PlanQuad>& quads, const Box& frame, size_t maxPerBatch,
               bool onlyWhatShows, Plan& out, std::span<const Box> paintedOver) {
    out = Plan{};
    const size_t n = quads.size();
    out.shown.assign(n, 0);
    // Everything before the last part that hides the whole frame would be painted over.
    size_t start = 0;
    if (onlyWhatShows && std::any_of(paintedOver.begin(), paintedOver.end(),
                                     [&](const Box& b) { return b.contains(frame); })) {
        start = n;
        out.coversFrame = true;
    } else {
        for (size_t i = n; i-- > 0;) {
            if (quads[i].core.contains(frame)) {
                start = i;
                out.coversFrame = true;
                break;
            }
        }
    }
    out.hidden = static_cast<int>(start);
    if (!onlyWhatShows) {
        out.coversFrame = false;
        Batcher asGiven(maxPerBatch, false, frame.area());
        for (size_t i = start; i < n; ++i) {
            emit(quads[i], {quads[i].bounds, true}, Fold{}, frame, false, asGiven, out);
            out.shown[i] = 1;
        }
        asGiven.finish(out);
        return;
    }

    // From the top down: which washes apply to each quad, and which parts above hide it.
    const float frameArea = frame.area();
    std::vector<Box> occluders;
    for (const Box& b : paintedOver) {
        addOccluder(occluders, intersect(b, frame), frameArea);
    }
    std::vector<Fold> folds(n);
    std::vector<std::vector<Piece>> kept(n);
    Fold fold;
    std::vector<Box> next;
    for (size_t i = n; i-- > start;) {
        const PlanQuad& q = quads[i];
        if (q.wash && out.coversFrame && i > start && q.washColour[3] < 255) {
            fold.under(q.washColour);
            ++out.hidden;
            continue;
        }
        folds[i] = fold;
        std::vector<Piece>& mine = kept[i];
        bool hiddenWhole = std::any_of(occluders.begin(), occluders.end(),
                                       [&](const Box& o) { return o.contains(q.bounds); });
        if (hiddenWhole) {
            ++out.hidden;
        } else if (!q.axisAligned) {
            mine.push_back({q.bounds, true});
        } else {
            std::vector<Box> boxes{q.bounds};
            if (!q.hole.empty()) {
                next.clear();
                subtract(q.bounds, q.hole, next);
                boxes = next;
            }
            bool cut = !q.hole.empty();
            if (q.bounds.area() >= kCutShare * frameArea) {
                for (const Box& o : occluders) {
                    if (boxes.size() >= kMaxPieces) {
                        break;
                    }
                    if (std::none_of(boxes.begin(), boxes.end(),
                                     [&](const Box& b) { return b.overlaps(o); })) {
                        continue;
                    }
                    cut = true;
                    next.clear();
                    for (const Box& b : boxes) {
                        if (!o.contains(b)) {
                            subtract(b, o, next);
                        }
                    }
                    boxes.swap(next);
                }
            }
            if (boxes.empty()) {
                ++out.hidden;
            } else if (!cut) {
                mine.push_back({q.bounds, true});
            } else {
                for (const Box& b : boxes) {
                    mine.push_back({b, false});
                }
            }
        }
        for (const Box* core : {&q.core, &q.core2}) {
            addOccluder(occluders, *core, frameArea);
        }
    }
    // From the bottom up, in the order the scene gave.
    Batcher batcher(maxPerBatch, true, frameArea);
    for (size_t i = start; i < n; ++i) {
        for (const Piece& p : kept[i]) {
            emit(quads[i], p, folds[i], frame, true, batcher, out);
        }
        out.shown[i] = !kept[i].empty();
    }
    batcher.finish(out);
}

}  // namespace engine::gl
