// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Callback.h"

namespace engine {

class Node;

using TimerCallback = Callback<void(float)>;

// Runs the actions, per-frame updates and timers of nodes, each in the order it was started.
// Entries refer to their node weakly: a node that goes away takes its entries with it, and
// nothing of a node runs unless the node is on the stage and not paused.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();

    // --- actions ---
    Action* runAction(Node* target, ActionPtr action);
    void stopAllActions(Node* target);
    void stopActionByTag(Node* target, int tag);
    Action* getActionByTag(const Node* target, int tag) const;
    int actionCount(const Node* target) const;

    // --- per-frame updates ---
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);

    // --- timers ---
    void schedule(Node* target, TimerCallback callback, double interval, std::string_view key,
                  bool repeat);
    void unschedule(Node* target, std::string_view key);
    bool isScheduled(const Node* target, std::string_view key) const;
    void unscheduleAll(Node* target);

    // Everything of one node, when it is cleaned up or destroyed.
    void forget(Node* target);

    // The three phases of a frame, in this order.
    void stepActions(double dt);
    void stepUpdates(float dt);
    void stepTimers(double dt);

    // Counts frames so that work started during a frame waits for the next one.
    void beginFrame() { ++mFrame; }

  private:
    struct ActionEntry;
    struct UpdateEntry;
    struct TimerEntry;

    template <class E>
    static void compact(std::vector<std::shared_ptr<E>>& list);

    std::vector<std::shared_ptr<ActionEntry>> mActions;
    std::vector<std::shared_ptr<UpdateEntry>> mUpdates;
    std::vector<std::shared_ptr<TimerEntry>> mTimers;
    // Each step's snapshot, kept so that their storage is reused from frame to frame.
    std::vector<std::shared_ptr<ActionEntry>> mActionPass;
    std::vector<std::shared_ptr<UpdateEntry>> mUpdatePass;
    std::vector<std::shared_ptr<TimerEntry>> mDue;
    std::uint64_t mSeq = 0;
    std::uint64_t mFrame = 0;
};

}  // namespace engine
