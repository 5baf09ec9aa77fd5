// SPDX-License-Identifier: MIT
#include "engine/dump/TreeDump.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/dump/StateWriter.h"
#include "engine/scene/Node.h"

namespace engine {

nlohmann::json dumpTree(const Node& node) {
    nlohmann::json out = nlohmann::json::object();
    out["class"] = node.className();
    if (!node.getName().empty()) {
        out["name"] = node.getName();
    }
    if (node.getTag() != Node::kInvalidTag) {
        out["tag"] = node.getTag();
    }
    out["z"] = node.getLocalZOrder();
    out["x"] = StateWriter::shortest(node.getPositionX());
    out["y"] = StateWriter::shortest(node.getPositionY());
    out["scaleX"] = StateWriter::shortest(node.getScaleX());
    out["scaleY"] = StateWriter::shortest(node.getScaleY());
    out["visible"] = node.isVisible();
    node.dumpProperties(out);
    if (node.hasState()) {
        nlohmann::json state = nlohmann::json::object();
        StateWriter writer(state);
        node.dumpState(writer);
        out["state"] = std::move(state);
    }
    if (!node.getChildren().empty()) {
        nlohmann::json children = nlohmann::json::array();
        for (const auto& c : node.getChildren()) {
            children.push_back(dumpTree(*c));
        }
        out["children"] = std::move(children);
    }
    return out;
}

nlohmann::json dumpScene() {
    nlohmann::json out = nlohmann::json::object();
    Scene* scene = director().getRunningScene();
    if (!scene) {
        out["scene"] = nullptr;
        return out;
    }
    out["scene"] = scene->className();
    if (auto* t = director().getTransition()) {
        out["transition"] = t->effectName();
    }
    nlohmann::json state = nlohmann::json::object();
    StateWriter writer(state);
    scene->dumpState(writer);
    out["state"] = std::move(state);
    nlohmann::json tree = dumpTree(*scene);
    tree.erase("state");
    out["tree"] = std::move(tree);
    return out;
}

}  // namespace engine
