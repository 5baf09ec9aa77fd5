// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

#include "engine/dump/StateWriter.h"
#include "engine/scene/Node.h"

namespace testing_support {

// A screen's state as the dump writes it: what a test reads in place of the screen's members.
inline nlohmann::json stateOf(const engine::Node& screen) {
    nlohmann::json out = nlohmann::json::object();
    engine::StateWriter writer(out);
    screen.dumpState(writer);
    return out;
}

// One flag of that state; the test fails on a key the dump does not write.
inline bool flagOf(const engine::Node& screen, const char* key) {
    return stateOf(screen).at(key).get<bool>();
}

}  // namespace testing_support
