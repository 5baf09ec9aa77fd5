// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Key codes are the delivered codes of the platform's keyboard-event numbering.
struct KeyListener {
    std::function<void(int code)> onPressed;
    std::function<void(int code)> onReleased;
};

// Delivers key presses and releases to listeners attached to nodes. A listener lives and
// dies with its node and hears keys only while the node is on the stage and not paused.
class EventDispatcher {
  public:
    void addKeyListener(Node* owner, KeyListener listener);
    void removeKeyListeners(Node* owner);
    void dispatch(int code, bool pressed);

  private:
    struct Entry {
        Node* owner;
        std::weak_ptr<Node> weak;
        KeyListener listener;
        bool dead = false;
    };
    std::vector<std::shared_ptr<Entry>> mEntries;
};

}  // namespace engine
