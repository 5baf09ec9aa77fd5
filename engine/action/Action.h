// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/base/Callback.h"
#include "engine/math/Geometry.h"

namespace engine {

class Node;

// An action changes its target over time. Time is accumulated in double so that 45 steps of
// 1/60 s really make 0.75 s.
class Action {
  public:
    static constexpr int kInvalidTag = -1;

    virtual ~Action() = default;

    // Actions come and go with every move and shot: their memory is kept for the next one.
    static void* operator new(std::size_t bytes) { return blocks::allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { blocks::release(p, bytes); }

    // Called when the action starts on a node; resets its progress.
    virtual void start(Node* target);
    // Advances by dt seconds and returns the part of dt it did not need (all of it once done).
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    // Stops early: a stopped action does nothing more, not even its call-backs.
    virtual void stop() { mStopped = true; }
    bool isStopped() const { return mStopped; }

    void setTag(int tag) { mTag = tag; }
    int getTag() const { return mTag; }
    Node* getTarget() const { return mTarget; }

  protected:
    Node* mTarget = nullptr;
    bool mStopped = false;
    int mTag = kInvalidTag;
};

using ActionPtr = std::unique_ptr<Action>;
using ActionList = std::vector<ActionPtr, BlockAllocator<ActionPtr>>;

// An action with a duration; subclasses map progress 0..1 in update().
class IntervalAction : public Action {
  public:
    explicit IntervalAction(double duration) : mDuration(duration) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return mElapsed >= mDuration - kEpsilon; }
    double getDuration() const { return mDuration; }
    double getElapsed() const { return mElapsed; }
    // Sets the target to the state at this fraction (0..1) of the duration.
    virtual void update(double progress) = 0;

  protected:
    static constexpr double kEpsilon = 1e-6;
    double mDuration;
    double mElapsed = 0;
};

class MoveTo : public IntervalAction {
  public:
    MoveTo(double duration, Vec2 to) : IntervalAction(duration), mTo(to) {}
    void start(Node* target) override;
    void update(double progress) override;

  private:
    Vec2 mFrom, mTo;
};

class MoveBy : public IntervalAction {
  public:
    MoveBy(double duration, Vec2 delta) : IntervalAction(duration), mDelta(delta) {}
    void start(Node* target) override;
    void update(double progress) override;

  private:
    Vec2 mDelta;
    Vec2 mStart, mPrevious;
};

class DelayTime : public IntervalAction {
  public:
    explicit DelayTime(double duration) : IntervalAction(duration) {}
    void update(double) override {}
};

// Calls a function once when it is reached.
class CallFunc : public Action {
  public:
    explicit CallFunc(Callback<void()> fn) : mFn(std::move(fn)) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return mDone; }

  private:
    Callback<void()> mFn;
    bool mDone = false;
};

// Runs its actions one after another. Time left over when one ends carries into the next,
// and an instant action at the end runs in the same step as the move before it.
class Sequence : public Action {
  public:
    explicit Sequence(ActionList actions) : mActions(std::move(actions)) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return mIndex >= mActions.size(); }
    void stop() override;

  private:
    ActionList mActions;
    size_t mIndex = 0;
    bool mStarted = false;
};

// Runs an action n times, or forever with n = 0.
class Repeat : public Action {
  public:
    Repeat(ActionPtr inner, unsigned times) : mInner(std::move(inner)), mTimes(times) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return mTimes != 0 && mDoneCount >= mTimes; }
    void stop() override;

  private:
    ActionPtr mInner;
    unsigned mTimes;
    unsigned mDoneCount = 0;
};

class RepeatForever : public Repeat {
  public:
    explicit RepeatForever(ActionPtr inner) : Repeat(std::move(inner), 0) {}
};

// Builders that read like the actions they make.
std::unique_ptr<MoveTo> moveTo(double duration, Vec2 to);
std::unique_ptr<MoveBy> moveBy(double duration, Vec2 delta);
std::unique_ptr<DelayTime> delay(double duration);
std::unique_ptr<CallFunc> callFunc(Callback<void()> fn);
std::unique_ptr<RepeatForever> repeatForever(ActionPtr inner);
std::unique_ptr<Repeat> repeat(ActionPtr inner, unsigned times);

template <class... A>
std::unique_ptr<Sequence> sequence(A&&... actions) {
    ActionList list;
    list.reserve(sizeof...(A));
    (list.push_back(std::forward<A>(actions)), ...);
    return std::make_unique<Sequence>(std::move(list));
}

}  // namespace engine
