// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Node;

// The node and its subtree in the dump format: class, name, tag, z, x, y, scaleX, scaleY,
// visible, the kind's own fields, "state" for nodes that have members, and children.
nlohmann::json dumpTree(const Node& node);

// The running scene's members and tree, the way the dump line shows them.
nlohmann::json dumpScene();

}  // namespace engine
