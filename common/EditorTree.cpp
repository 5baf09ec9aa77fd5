// SPDX-License-Identifier: MIT
#include "common/EditorTree.h"

namespace editor {

std::shared_ptr<engine::EditorNode> makeTree(const std::string& file, const std::string& anim,
                                             bool loop) {
    auto tree = engine::EditorNode::create(file);
    auto timeline = engine::Timeline::create(file);
    timeline->setTag(kTimelineTag);
    auto* raw = static_cast<engine::Timeline*>(tree->runAction(std::move(timeline)));
    if (!anim.empty()) {
        raw->play(anim, loop);
    }
    return tree;
}

engine::Timeline* timelineOf(const engine::Node* node) {
    return node ? engine::Timeline::find(*node, kTimelineTag) : nullptr;
}

void play(const engine::Node* node, const std::string& anim, bool loop) {
    if (auto* t = timelineOf(node)) {
        t->play(anim, loop);
    }
}

}  // namespace editor
