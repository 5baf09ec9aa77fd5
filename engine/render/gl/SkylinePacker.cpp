// SPDX-License-Identifier: MIT
#include "engine/render/gl/SkylinePacker.h"

#include <algorithm>

namespace engine::gl {

SkylinePacker::SkylinePacker(int width, int height, int padding)
    : mWidth(width), mHeight(height), mPadding(padding) {
    clear();
}

void SkylinePacker::clear() {
    mSkyline.assign(1, Segment{0, 0, mWidth});
}

void SkylinePacker::keep(Place at, int w, int h) {
    int from = std::max(0, at.x - mPadding);
    int to = std::min(mWidth, at.x + w + mPadding);
    int bottom = at.y + h + mPadding;
    std::vector<Segment> next;
    next.reserve(mSkyline.size() + 2);
    auto add = [&](int x, int end, int y) {
        if (end <= x) {
            return;
        }
        if (!next.empty() && next.back().y == y) {
            next.back().width += end - x;
        } else {
            next.push_back({x, y, end - x});
        }
    };
    for (const Segment& s : mSkyline) {
        int end = s.x + s.width;
        add(s.x, std::min(end, from), s.y);
        add(std::max(s.x, from), std::min(end, to), std::max(s.y, bottom));
        add(std::max(s.x, to), end, s.y);
    }
    mSkyline = std::move(next);
}

int SkylinePacker::restingRow(size_t i, int w) const {
    int x = mSkyline[i].x;
    if (x + w > mWidth) {
        return -1;
    }
    int y = 0;
    for (size_t j = i; j < mSkyline.size() && mSkyline[j].x < x + w; ++j) {
        y = std::max(y, mSkyline[j].y);
    }
    return y;
}

std::optional<SkylinePacker::Place> SkylinePacker::insert(int w, int h) {
    int pw = w + 2 * mPadding;
    int ph = h + 2 * mPadding;
    if (w <= 0 || h <= 0 || pw > mWidth || ph > mHeight) {
        return std::nullopt;
    }
    size_t best = mSkyline.size();
    int bestTop = 0, bestY = 0;
    for (size_t i = 0; i < mSkyline.size(); ++i) {
        int y = restingRow(i, pw);
        if (y < 0 || y + ph > mHeight) {
            continue;
        }
        if (best == mSkyline.size() || y + ph < bestTop) {
            best = i;
            bestTop = y + ph;
            bestY = y;
        }
    }
    if (best == mSkyline.size()) {
        return std::nullopt;
    }
    int x = mSkyline[best].x;
    // The new stretch replaces everything under it; a segment it covers in part keeps the
    // rest of its width.
    Segment added{x, bestTop, pw};
    std::vector<Segment> next;
    next.reserve(mSkyline.size() + 1);
    for (size_t i = 0; i < best; ++i) {
        next.push_back(mSkyline[i]);
    }
    next.push_back(added);
    for (size_t i = best; i < mSkyline.size(); ++i) {
        Segment s = mSkyline[i];
        int end = s.x + s.width;
        if (end <= x + pw) {
            continue;
        }
        if (s.x < x + pw) {
            s.width = end - (x + pw);
            s.x = x + pw;
        }
        next.push_back(s);
    }
    // Neighbours at the same height become one.
    mSkyline.clear();
    for (const auto& s : next) {
        if (!mSkyline.empty() && mSkyline.back().y == s.y) {
            mSkyline.back().width += s.width;
        } else {
            mSkyline.push_back(s);
        }
    }
    return Place{x + mPadding, bestY + mPadding};
}

}  // namespace engine::gl
