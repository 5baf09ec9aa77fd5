// SPDX-License-Identifier: MIT
#pragma once

namespace app {

// Tells common/Screens how each screen is built. The game's start-up and the test fixtures
// call it before the first scene runs; calling it again changes nothing.
void registerScreens();

}  // namespace app
