// SPDX-License-Identifier: MIT
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Action::start(Node* target) {
    mTarget = target;
    mStopped = false;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    mElapsed = 0;
}

double IntervalAction::step(double dt) {
    double next = mElapsed + dt;
    double leftover = 0;
    if (next >= mDuration - kEpsilon) {
        leftover = std::max(0.0, next - mDuration);
        next = mDuration;
    }
    mElapsed = next;
    update(mDuration > 0 ? mElapsed / mDuration : 1.0);
    return leftover;
}

void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    mFrom = target->getPosition();
}

void MoveTo::update(double t) {
    mTarget->setPosition(mFrom + (mTo - mFrom) * static_cast<float>(t));
}

void MoveBy::start(Node* target) {
    IntervalAction::start(target);
    mStart = mPrevious = target->getPosition();
}

// Whatever else moved the node since the last step moves our start too, so that moves
// running together on one node add up; alone, the path is exactly start + delta * t.
void MoveBy::update(double t) {
    Vec2 now = mTarget->getPosition();
    mStart = mStart + (now - mPrevious);
    mPrevious = mStart + mDelta * static_cast<float>(t);
    mTarget->setPosition(mPrevious);
}

void CallFunc::start(Node* target) {
    Action::start(target);
    mDone = false;
}

double CallFunc::step(double dt) {
    mDone = true;
    if (mFn) {
        mFn();
    }
    return dt;
}

void Sequence::start(Node* target) {
    Action::start(target);
    mIndex = 0;
    mStarted = false;
}

double Sequence::step(double dt) {
    while (mIndex < mActions.size() && !mStopped) {
        Action& current = *mActions[mIndex];
        if (!mStarted) {
            current.start(mTarget);
            mStarted = true;
        }
        double leftover = current.step(dt);
        if (!current.isDone()) {
            return 0;
        }
        ++mIndex;
        mStarted = false;
        dt = leftover;
    }
    return dt;
}

void Sequence::stop() {
    Action::stop();
    for (auto& a : mActions) {
        a->stop();
    }
}

void Repeat::stop() {
    Action::stop();
    mInner->stop();
}

void Repeat::start(Node* target) {
    Action::start(target);
    mDoneCount = 0;
    mInner->start(target);
}

double Repeat::step(double dt) {
    while (!isDone() && !mStopped) {
        double leftover = mInner->step(dt);
        if (mStopped || !mInner->isDone()) {
            return 0;
        }
        ++mDoneCount;
        if (isDone()) {
            return leftover;
        }
        mInner->start(mTarget);
        // An inner action that takes no time would loop forever within one step.
        if (leftover >= dt) {
            return 0;
        }
        dt = leftover;
    }
    return dt;
}

std::unique_ptr<MoveTo> moveTo(double duration, Vec2 to) {
    return std::make_unique<MoveTo>(duration, to);
}
std::unique_ptr<MoveBy> moveBy(double duration, Vec2 delta) {
    return std::make_unique<MoveBy>(duration, delta);
}
std::unique_ptr<DelayTime> delay(double duration) {
    return std::make_unique<DelayTime>(duration);
}
std::unique_ptr<CallFunc> callFunc(Callback<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}
std::unique_ptr<RepeatForever> repeatForever(ActionPtr inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
}
std::unique_ptr<Repeat> repeat(ActionPtr inner, unsigned times) {
    return std::make_unique<Repeat>(std::move(inner), times);
}

}  // namespace engine
