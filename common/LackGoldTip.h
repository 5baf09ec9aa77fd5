// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace engine {
class Node;
}

// The shared "not enough gold" message: a red line that rises a little and goes. One message
// per parent at a time; asking again while it rises restarts the rise and keeps its first text
// and callback. The singleton owns no nodes: each message belongs to its parent.
class LackGoldTip {
  public:
    static LackGoldTip* getInstance();

    // Shows (or restarts) the message for `price` in `parent`; `callBack`, which may be empty,
    // runs once just before the message is removed.
    void getTip(engine::Node* parent, int price, std::function<void()> callBack);
    // The end of the rise: runs the message's callback and removes it.
    void tipMoveCallBack(engine::Node* label);

  private:
    LackGoldTip() = default;
    static LackGoldTip* mInstance;
};
