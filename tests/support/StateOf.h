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

// One value of that state as the type the screen holds it in; the test fails on a key the
// dump does not write.
template <class T>
T valueOf(const engine::Node& screen, const char* key) {
    return stateOf(screen).at(key).get<T>();
}

inline bool flagOf(const engine::Node& screen, const char* key) {
    return valueOf<bool>(screen, key);
}

}  // namespace testing_support
