// SPDX-License-Identifier: MIT
#include "engine/nodes/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/ResourceLog.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// Float steps of 1/60 s land a hair off whole frames; this keeps a key from being late.
constexpr double kFrameEpsilon = 1e-6;

Node* findByName(Node* root, const std::string& name) {
    if (root->getName() == name) {
        return root;
    }
    return root->findDescendant(name);
}
}  // namespace

std::unique_ptr<Timeline> Timeline::create(const std::string& csbFile) {
    auto t = std::make_unique<Timeline>();
    t->mSource = csbFile;
    t->mFile = loadCsb(csbFile);
    return t;
}

Timeline* Timeline::find(const Node& node, int tag) {
    return dynamic_cast<Timeline*>(node.getActionByTag(tag));
}

void Timeline::start(Node* target) {
    Action::start(target);
    mBindings.clear();
    if (!mFile || !target) {
        return;
    }
    auto* tree = dynamic_cast<EditorNode*>(target);
    if (tree) {
        tree->mTimeline = mStatus;
    }
    mBindings.reserve(mFile->tracks.size());
    for (const CsbTrack& track : mFile->tracks) {
        Node* node = tree ? tree->getFileNode(track.node) : findByName(target, track.node);
        if (node) {
            mBindings.push_back({&track, node->weak_from_this()});
        }
    }
    if (mAnim) {
        apply(frameAt(mTime), true);  // an animation asked for before the timeline ran
    }
}

void Timeline::stop() {
    Action::stop();
    mStatus->playing = false;
}

bool Timeline::hasAnimation(const std::string& name) const {
    return mFile && mFile->animation(name);
}

bool Timeline::play(const std::string& name, bool loop) {
    ++mGeneration;
    const CsbAnimation* anim = mFile ? mFile->animation(name) : nullptr;
    if (!anim) {
        if (mFile) {
            reportResourceError("editor file \"" + std::string(mSource) +
                                "\": no animation named \"" + name + "\"");
        }
        mAnim = nullptr;
        mStatus->playing = false;
        mStatus->animation.clear();
        return false;
    }
    mAnim = anim;
    mTime = 0;
    mStatus->animation = name;
    mStatus->loop = loop;
    mStatus->playing = !isStopped();
    apply(anim->start, true);
    return true;
}

void Timeline::setTimeSpeed(float speed) {
    mStatus->speed = speed > 0 ? speed : 0;
}

double Timeline::frameAt(double time) const {
    double f = mAnim->start + time * mFile->fps;
    return std::min(f, static_cast<double>(mAnim->end));
}

int Timeline::getCurrentFrame() const {
    return mAnim ? static_cast<int>(std::floor(frameAt(mTime) + kFrameEpsilon)) : 0;
}

double Timeline::step(double dt) {
    if (!mAnim || !mStatus->playing || isStopped()) {
        return 0;
    }
    mTime += dt * mStatus->speed;
    // A pass shows each of its frames for one frame time: frames 0..29 last 30 frames.
    const double pass = (mAnim->end - mAnim->start + 1) / static_cast<double>(mFile->fps);
    while (mTime >= pass - kFrameEpsilon) {
        unsigned generation = mGeneration;
        if (mStatus->loop) {
            mTime = std::max(0.0, mTime - pass);
        } else {
            mTime = pass;
            mStatus->playing = false;
            apply(mAnim->end, false);
        }
        if (mEndCallback) {
            auto callback = mEndCallback;  // it may replace itself
            callback();
        }
        if (isStopped() || generation != mGeneration || !mStatus->playing) {
            return 0;  // stopped, removed, finished, or a new animation took over
        }
    }
    apply(frameAt(mTime), false);
    return 0;
}

void Timeline::apply(double frame, bool force) {
    for (Binding& b : mBindings) {
        applyTrack(b, frame, force);
    }
}

void Timeline::applyTrack(Binding& b, double frame, bool force) {
    NodePtr node = b.node.lock();
    if (!node) {
        return;
    }
    const auto& keys = b.track->keys;
    // The last key at or before the frame; before the first key the first one holds.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame + kFrameEpsilon,
                                 [](double f, const CsbKey& k) { return f < k.frame; });
    size_t i = next == keys.begin() ? 0 : static_cast<size_t>(next - keys.begin()) - 1;
    const CsbKey& k0 = keys[i];
    const CsbKey* k1 = (next != keys.begin() && next != keys.end()) ? &*next : nullptr;
    auto u = static_cast<float>(
        k1 ? std::clamp((frame - k0.frame) / (k1->frame - k0.frame), 0.0, 1.0) : 0.0);
    auto lerp = [&](Vec2 a, Vec2 b2) { return a + (b2 - a) * u; };
    switch (b.track->property) {
        case CsbProperty::Position:
            node->setPosition(k1 ? lerp(k0.vec, k1->vec) : k0.vec);
            break;
        case CsbProperty::Scale: {
            Vec2 s = k1 ? lerp(k0.vec, k1->vec) : k0.vec;
            node->setScale(s.x, s.y);
            break;
        }
        case CsbProperty::Rotation:
            node->setRotation(k1 ? k0.number + (k1->number - k0.number) * u : k0.number);
            break;
        case CsbProperty::Visible:
            if (force || b.lastKey != static_cast<int>(i)) {
                node->setVisible(k0.flag);
            }
            break;
        case CsbProperty::Image:
            if (force || b.lastKey != static_cast<int>(i)) {
                if (auto* sprite = dynamic_cast<Sprite*>(node.get())) {
                    sprite->setPicture(pictureFor(k0.image), k0.image.displayName());
                } else if (auto* tree = dynamic_cast<EditorNode*>(node.get())) {
                    tree->setRootImage(k0.image);
                }
            }
            break;
    }
    b.lastKey = static_cast<int>(i);
}

}  // namespace engine
