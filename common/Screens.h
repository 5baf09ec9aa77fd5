// SPDX-License-Identifier: MIT
#pragma once

#include "engine/scene/Scene.h"

// The one way a screen leaves for another. Screens never include each other: they name the
// screen they go to, and the game's start-up (app/) says how each screen is built.
namespace screens {

enum class Screen { Title, Hub, Battle };

using Maker = engine::ScenePtr (*)();

// Set by app/ before the first scene runs; a screen without a maker cannot be built.
void setMaker(Screen screen, Maker maker);

// Set by app/ for a screen whose building has work that can be started ahead of it.
using Preparer = void (*)();
void setPreparer(Screen screen, Preparer preparer);
// Starts that work, from a screen that leads there and has frames to spare; nothing without
// a preparer.
void prepare(Screen screen);

// A new scene of that screen (its initialisation runs at once), or null.
engine::ScenePtr make(Screen screen);

// Replaces the running scene with a new one of that screen at the end of the frame.
void switchTo(Screen screen);

// The same through the split-columns transition of that many seconds.
void switchThroughSplitColumns(Screen screen, double seconds);

}  // namespace screens
