// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace app {

// Builds the scene the command line names as the first one ("title", "hub" or "battle").
// Null with `error` set when that screen cannot be built.
engine::ScenePtr createFirstScene(const std::string& name, std::string& error);

}  // namespace app
