#pragma once
// The game's icon for desktop menus: a cannon firing at a monster under a night sky.

#include <string>

namespace assetgen {

// Writes DIR/NAME.png (256 x 256) and DIR/NAME.svg, the same drawing; false on a failure.
bool writeIcons(const std::string& dir, const std::string& name);

}  // namespace assetgen
