// SPDX-License-Identifier: MIT
#pragma once
// The sprite-frame atlas: frames packed on shelves into one page, described by an XML
// property list in the common sprite-sheet layout.

#include <map>
#include <string>

#include "Canvas.h"
#include "Output.h"

namespace assetgen {

struct AtlasRect {
    int x, y, w, h;
};

// Packs frames (sorted by name) into rows of at most maxWidth; returns the rectangles and
// the page size through pageW and pageH.
std::map<std::string, AtlasRect> packAtlas(const std::map<std::string, std::pair<int, int>>& sizes,
                                           int maxWidth, int& pageW, int& pageH);

std::string plistText(const std::map<std::string, AtlasRect>& rects, const std::string& texture,
                      int pageW, int pageH);

// Writes folder/plistName and folder/textureName.
void writeAtlas(Output& out, const std::string& folder, const std::string& plistName,
                const std::string& textureName, std::map<std::string, Canvas>& frames);

}  // namespace assetgen
