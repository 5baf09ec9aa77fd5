// SPDX-License-Identifier: MIT
#include "engine/action/FrameAnimation.h"

#include <cmath>
#include <cstdio>

#include "engine/nodes/Sprite.h"

namespace engine {
FrameAnimation::FrameAnimation(std::vector<AnimationFrame> frames, double timePerFrame,
                               bool restoreOriginalFrame)
    : IntervalAction(timePerFrame * static_cast<double>(frames.size())),
      mTimePerFrame(timePerFrame),
      mRestore(restoreOriginalFrame) {
    mFrames.reserve(frames.size());
    for (auto& f : frames) {
        mFrames.push_back({f.file, loadPictureRect(f.file, f.rect)});
    }
}

void FrameAnimation::start(Node* target) {
    IntervalAction::start(target);
    mShown = -1;
    mHaveOriginal = false;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        mOriginal = sprite->getPicture();
        mOriginalName = sprite->getImageName();
        mHaveOriginal = true;
    }
    show(0);
}

void FrameAnimation::update(double progress) {
    if (mFrames.empty()) {
        return;
    }
    if (progress >= 1) {
        if (mRestore) {
            restore();
        } else {
            show(mFrames.size() - 1);
        }
        return;
    }
    double elapsed = progress * mDuration;
    // Float steps of 1/60 s land a hair off the frame boundaries; never show a frame late.
    auto index = static_cast<size_t>(std::floor(elapsed / mTimePerFrame + kEpsilon));
    show(std::min(index, mFrames.size() - 1));
}

void FrameAnimation::show(size_t index) {
    if (index >= mFrames.size() || static_cast<int>(index) == mShown) {
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(mTarget)) {
        sprite->setPicture(mFrames[index].picture, mFrames[index].name);
    }
    mShown = static_cast<int>(index);
}

void FrameAnimation::restore() {
    if (auto* sprite = dynamic_cast<Sprite*>(mTarget); sprite && mHaveOriginal) {
        sprite->setPicture(mOriginal, mOriginalName);
    }
    mShown = -1;
}

std::vector<AnimationFrame> numberedFrames(const char* pattern, int first, int last, Size size) {
    std::vector<AnimationFrame> out;
    for (int i = first; i <= last; ++i) {
        char name[256];
        std::snprintf(name, sizeof name, pattern, i);
        out.push_back({name, Rect(0, 0, size.width, size.height)});
    }
    return out;
}

std::unique_ptr<FrameAnimation> frameAnimation(std::vector<AnimationFrame> frames,
                                               double timePerFrame, bool restoreOriginalFrame) {
    return std::make_unique<FrameAnimation>(std::move(frames), timePerFrame, restoreOriginalFrame);
}

}  // namespace engine
