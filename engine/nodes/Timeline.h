// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/BlockString.h"
#include "engine/res/CsbFile.h"

namespace engine {

// What a tree's dump shows of the timeline playing on it.
struct TimelineStatus {
    std::string animation;
    bool loop = false;
    float speed = 1;
    bool playing = false;
};

// The timeline of an editor file, run as an action on the tree loaded from the same file.
// It plays the file's named animations (inclusive frame ranges at the file's fps): position,
// scale and rotation keys are interpolated linearly, visible and image keys hold until the
// next key. It never finishes by itself, so the game can find it again by its tag and play
// another animation; like every action it advances only while its tree is on the stage and
// dies with stopAllActions or removal with cleanup (a pointer to it is then stale).
class Timeline : public Action {
  public:
    // A file that does not load gives a timeline with no animations (already reported).
    static std::unique_ptr<Timeline> create(const std::string& csbFile);
    // The timeline a node runs under this action tag, if any.
    static Timeline* find(const Node& node, int tag);

    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;

    // Starts an animation from its first frame; every tracked property takes its value at
    // that frame at once. An unknown name logs and leaves nothing playing.
    bool play(const std::string& name, bool loop);
    bool isPlaying() const { return mStatus->playing; }
    const std::string& getAnimationName() const { return mStatus->animation; }
    bool isLooping() const { return mStatus->loop; }
    // Scales the passing of time (1 is the file's own pace).
    void setTimeSpeed(float speed);
    float getTimeSpeed() const { return mStatus->speed; }
    // Called at the end of each pass of an animation; after a pass of an animation played
    // once the tree holds its last frame.
    void setAnimationEndCallback(std::function<void()> callback) {
        mEndCallback = std::move(callback);
    }
    // The frame on show, in timeline frames.
    int getCurrentFrame() const;
    std::string_view getSource() const { return mSource; }
    bool hasAnimation(const std::string& name) const;

  private:
    struct Binding {
        const CsbTrack* track;
        std::weak_ptr<Node> node;
        int lastKey = -1;  // held values are set again only when their key changes
    };

    double frameAt(double time) const;
    void apply(double frame, bool force);
    void applyTrack(Binding& b, double frame, bool force);

    BlockString mSource;
    std::shared_ptr<const CsbFile> mFile;
    std::vector<Binding, BlockAllocator<Binding>> mBindings;
    const CsbAnimation* mAnim = nullptr;
    double mTime = 0;  // seconds into the current pass, already scaled by the speed
    std::shared_ptr<TimelineStatus> mStatus =
        std::allocate_shared<TimelineStatus>(BlockAllocator<TimelineStatus>{});
    std::function<void()> mEndCallback;
    unsigned mGeneration = 0;  // counts play() calls, so a callback that replays is seen
};

}  // namespace engine
