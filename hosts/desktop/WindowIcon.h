// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace desktop {

// The game's icon as a PNG file (packaging/icons), built into the program.
extern const unsigned char kWindowIcon[];
extern const std::size_t kWindowIconSize;

}  // namespace desktop
