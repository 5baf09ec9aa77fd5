// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Timeline.h"

namespace editor {

// The action tag under which every editor tree of the game runs its timeline.
inline constexpr int kTimelineTag = 1;

// A tree from an editor file running the file's timeline under kTimelineTag, playing the
// animation named (none when empty).
std::shared_ptr<engine::EditorNode> makeTree(const std::string& file, const std::string& anim,
                                             bool loop);

// The timeline a tree runs under kTimelineTag, or null.
engine::Timeline* timelineOf(const engine::Node* node);

// Plays an animation on a tree's timeline, if it has one.
void play(const engine::Node* node, const std::string& anim, bool loop);

}  // namespace editor
