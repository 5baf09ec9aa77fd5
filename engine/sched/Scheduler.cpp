// SPDX-License-Identifier: MIT
#include "engine/sched/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::ActionEntry {
    Node* target;
    std::weak_ptr<Node> weak;
    ActionPtr action;
    std::uint64_t frame;
    bool dead = false;
};

struct Scheduler::UpdateEntry {
    Node* target;
    std::weak_ptr<Node> weak;
    std::uint64_t frame;
    bool dead = false;
};

struct Scheduler::TimerEntry {
    Node* target;
    std::weak_ptr<Node> weak;
    std::basic_string<char, std::char_traits<char>, BlockAllocator<char>> key;
    TimerCallback callback;
    double interval;
    bool repeat;
    double elapsed = 0;
    std::uint64_t seq;
    std::uint64_t frame;
    std::uint64_t version = 0;  // counts schedule() calls that replaced the call-back
    bool dead = false;
    long long due = 0;  // microseconds before this frame's end it fell due, negated
};

namespace {
constexpr double kEpsilon = 1e-6;

// Entries are made for every move and timer; their memory is reused.
template <class E, class... A>
std::shared_ptr<E> makeEntry(A&&... args) {
    return std::allocate_shared<E>(BlockAllocator<E>{}, std::forward<A>(args)...);
}
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

template <class E>
void Scheduler::compact(std::vector<std::shared_ptr<E>>& list) {
    std::erase_if(list, [](const std::shared_ptr<E>& e) { return e->dead; });
}

Action* Scheduler::runAction(Node* target, ActionPtr action) {
    assert(target && action);
    assert(!target->weak_from_this().expired() && "nodes must be owned by a shared pointer");
    action->start(target);
    Action* raw = action.get();
    mActions.push_back(makeEntry<ActionEntry>(
        ActionEntry{target, target->weak_from_this(), std::move(action), mFrame}));
    return raw;
}

void Scheduler::stopAllActions(Node* target) {
    for (auto& e : mActions) {
        if (e->target == target && !e->dead) {
            e->dead = true;
            e->action->stop();
        }
    }
}

void Scheduler::stopActionByTag(Node* target, int tag) {
    for (auto& e : mActions) {
        if (e->target == target && !e->dead && e->action->getTag() == tag) {
            e->dead = true;
            e->action->stop();
            return;
        }
    }
}

Action* Scheduler::getActionByTag(const Node* target, int tag) const {
    for (auto& e : mActions) {
        if (e->target == target && !e->dead && e->action->getTag() == tag) {
            return e->action.get();
        }
    }
    return nullptr;
}

int Scheduler::actionCount(const Node* target) const {
    return static_cast<int>(std::count_if(mActions.begin(), mActions.end(), [&](auto& e) {
        return e->target == target && !e->dead;
    }));
}

void Scheduler::scheduleUpdate(Node* target) {
    for (auto& e : mUpdates) {
        if (e->target == target && !e->dead) {
            return;
        }
    }
    mUpdates.push_back(
        makeEntry<UpdateEntry>(UpdateEntry{target, target->weak_from_this(), mFrame}));
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto& e : mUpdates) {
        if (e->target == target) {
            e->dead = true;
        }
    }
}

void Scheduler::schedule(Node* target, TimerCallback callback, double interval,
                         std::string_view key, bool repeat) {
    for (auto& e : mTimers) {
        if (e->target == target && !e->dead && e->key == key) {
            // A pending timer with this key starts its wait again.
            e->callback = std::move(callback);
            ++e->version;
            e->interval = interval;
            e->repeat = repeat;
            e->elapsed = 0;
            e->frame = mFrame;
            return;
        }
    }
    auto entry = makeEntry<TimerEntry>();
    entry->target = target;
    entry->weak = target->weak_from_this();
    entry->key = key;
    entry->callback = std::move(callback);
    entry->interval = interval;
    entry->repeat = repeat;
    entry->seq = mSeq++;
    entry->frame = mFrame;
    mTimers.push_back(std::move(entry));
}

void Scheduler::unschedule(Node* target, std::string_view key) {
    for (auto& e : mTimers) {
        if (e->target == target && e->key == key) {
            e->dead = true;
        }
    }
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const {
    return std::any_of(mTimers.begin(), mTimers.end(),
                       [&](auto& e) { return e->target == target && !e->dead && e->key == key; });
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& e : mTimers) {
        if (e->target == target) {
            e->dead = true;
        }
    }
}

void Scheduler::forget(Node* target) {
    stopAllActions(target);
    unscheduleUpdate(target);
    unscheduleAll(target);
}

void Scheduler::stepActions(double dt) {
    // A snapshot: actions started or stopped by call-backs do not disturb this pass.
    auto& pass = mActionPass;
    pass.assign(mActions.begin(), mActions.end());
    for (auto& e : pass) {
        if (e->dead || e->frame == mFrame) {
            continue;
        }
        NodePtr node = e->weak.lock();  // keeps the node alive through its own call-backs
        if (!node) {
            e->dead = true;
            continue;
        }
        if (!node->isActive()) {
            continue;
        }
        e->action->step(dt);
        if (e->action->isDone()) {
            e->dead = true;
        }
    }
    compact(mActions);
    pass.clear();  // last, as before: entries may die here and their nodes call back in
}

void Scheduler::stepUpdates(float dt) {
    auto& pass = mUpdatePass;
    pass.assign(mUpdates.begin(), mUpdates.end());
    for (auto& e : pass) {
        if (e->dead || e->frame == mFrame) {
            continue;
        }
        NodePtr node = e->weak.lock();
        if (!node) {
            e->dead = true;
            continue;
        }
        if (node->isActive()) {
            node->update(dt);
        }
    }
    compact(mUpdates);
    pass.clear();  // last, as before: entries may die here and their nodes call back in
}

void Scheduler::stepTimers(double dt) {
    auto& due = mDue;
    due.clear();
    for (auto& e : mTimers) {
        if (e->dead || e->frame == mFrame) {
            continue;
        }
        NodePtr node = e->weak.lock();
        if (!node) {
            e->dead = true;
            continue;
        }
        if (!node->isActive()) {
            continue;
        }
        e->elapsed += dt;
        if (e->elapsed >= e->interval - kEpsilon) {
            // Rounded so that float noise between timers cannot reorder equal due times.
            e->due = std::llround((e->interval - e->elapsed) * 1e6);
            due.push_back(e);
        }
    }
    // Sequence numbers are unique, so this order is total and std::sort (which needs no
    // buffer) gives the same order a stable sort would.
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) {
        if (a->due != b->due) {
            return a->due < b->due;
        }
        return a->seq < b->seq;
    });
    for (auto& e : due) {
        if (e->dead) {
            continue;  // cancelled by an earlier call-back of this frame
        }
        NodePtr node = e->weak.lock();
        if (!node || !node->isActive()) {
            continue;
        }
        float elapsed = static_cast<float>(e->elapsed);
        if (e->repeat) {
            e->elapsed -= e->interval;
        } else {
            e->dead = true;
        }
        // The call-back may reschedule its own key, which replaces it while it runs: it runs
        // from here and goes back unless it was replaced.
        TimerCallback callback = std::move(e->callback);
        std::uint64_t version = e->version;
        callback(elapsed);
        if (e->version == version) {
            e->callback = std::move(callback);
        }
    }
    compact(mTimers);
    due.clear();  // last, as before: entries may die here and their nodes call back in
}

}  // namespace engine
