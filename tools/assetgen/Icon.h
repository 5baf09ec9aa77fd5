// SPDX-License-Identifier: MIT
#pragma once
// The game's icon for desktop menus and the Android launcher: a cannon firing at a monster
// under a night sky.

#include <string>

namespace assetgen {

// Writes DIR/NAME.png (256 x 256) and DIR/NAME.svg, the same drawing; false on a failure.
bool writeIcons(const std::string& dir, const std::string& name);

// Writes the Android launcher's icons into the resource folder RESDIR: for each density from
// mdpi to xxxhdpi, mipmap-*/ic_launcher.png (48 dp, for systems before adaptive icons) and
// the adaptive icon's two 108 dp layers, ic_launcher_background.png and
// ic_launcher_foreground.png. False on a failure.
bool writeAndroidIcons(const std::string& resDir);

}  // namespace assetgen
