// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A resolved picture: which texture file, which rectangle of it, and the size a node takes
// from it. A picture that could not be loaded is a placeholder: no file, a magenta box.
struct Picture {
    static constexpr Size kPlaceholderSize{64, 64};
    static constexpr Color kPlaceholderTint{255, 0, 255, 255};

    std::shared_ptr<const std::string> path;  // resolved texture path; null for a placeholder
    Rect rect{0, 0, kPlaceholderSize.width, kPlaceholderSize.height};  // pixels, top-left origin
    Size size = kPlaceholderSize;                                      // the node's content size
    Vec2 offset;  // lower-left corner of rect inside size (trimmed frames)

    bool isPlaceholder() const { return path == nullptr; }

    // Draws the left `fraction` (0..1) of the picture in the node's local space.
    void draw(Renderer& renderer, const Affine& toWorld, float opacity, float fraction = 1) const;
};

// A picture file resolved through the search paths. A missing or damaged file logs one
// line naming it and gives the placeholder.
Picture loadPicture(const std::string& fileName);
// A rectangle of a picture file (frame animations); it must lie inside the picture.
Picture loadPictureRect(const std::string& fileName, Rect rect);
// A frame of the sprite-frame cache, by its name.
Picture loadFramePicture(const std::string& frameName);
// A frame of a given atlas, loading the atlas first when the cache does not hold it yet.
Picture loadAtlasPicture(const std::string& atlasFile, const std::string& frameName);

// Resolves a picture file without logging: the picture, or an error naming the fault.
struct PictureResult {
    Picture picture;
    std::string error;
};
PictureResult findPicture(const std::string& fileName);

// Forgets which faults were already reported (tests that reload broken files).
void forgetReportedPictures();

}  // namespace engine
