// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/res/Picture.h"

namespace engine {

// One picture of a frame animation: a rectangle of a picture file.
struct AnimationFrame {
    std::string file;
    Rect rect;
};

// Shows the frames one after another on a Sprite, each for the same time. At the end it
// can put back the picture the sprite had when the animation started. Run it forever or
// a number of times inside RepeatForever or Repeat.
class FrameAnimation : public IntervalAction {
  public:
    // The pictures are resolved here, once; a bad one logs and shows as a magenta box.
    FrameAnimation(std::vector<AnimationFrame> frames, double timePerFrame,
                   bool restoreOriginalFrame);

    void start(Node* target) override;
    void update(double progress) override;

    size_t frameCount() const { return mFrames.size(); }
    // The frame on show, or -1 before the first update.
    int currentFrame() const { return mShown; }

  private:
    struct Loaded {
        std::string name;
        Picture picture;
    };
    void show(size_t index);
    void restore();

    std::vector<Loaded> mFrames;
    double mTimePerFrame;
    bool mRestore;
    int mShown = -1;
    Picture mOriginal;
    std::string mOriginalName;
    bool mHaveOriginal = false;
};

// Frames named by a printf pattern with one %d filled from first to last, each the
// rectangle of the given size at the picture's top-left corner.
std::vector<AnimationFrame> numberedFrames(const char* pattern, int first, int last, Size size);

std::unique_ptr<FrameAnimation> frameAnimation(std::vector<AnimationFrame> frames,
                                               double timePerFrame, bool restoreOriginalFrame);

}  // namespace engine
