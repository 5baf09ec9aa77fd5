// SPDX-License-Identifier: MIT
#pragma once
// PNG (RGBA, straight alpha) and baseline JPEG files, with nothing that varies between runs.

#include <string>

#include "Canvas.h"

namespace assetgen {

bool writePng(const std::string& path, Canvas& c);
bool writeJpeg(const std::string& path, Canvas& c, int quality);

}  // namespace assetgen
