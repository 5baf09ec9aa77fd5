// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace render_test {

// Writes the small pictures and the bitmap font the render tests draw into a fresh folder
// and returns it. Every pixel is computed, so the pictures are the same on every run.
std::string writeFixtures();

}  // namespace render_test
