// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

namespace host {

// One dump line: time, frame, running scene, its members, its tree and the whole store.
nlohmann::json dumpNow();

// The store as {"Key": {"type": "int", "value": 200}, ...}.
nlohmann::json dumpStore();

}  // namespace host
