// SPDX-License-Identifier: MIT
#pragma once
// Whole screens put together from the written tree at the positions the game uses, so
// the art can be checked for fit at 1280 x 720 while it is drawn.

#include <string>

#include "Output.h"

namespace assetgen {

void writeMockups(const Output& out, const std::string& dir);

}  // namespace assetgen
