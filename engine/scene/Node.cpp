// SPDX-License-Identifier: MIT
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::uint64_t nextArrival = 1;
}

Node::Node() = default;

Node::~Node() {
    // The scheduler and the dispatcher hold only weak references; drop ours from their lists.
    if (Director::exists()) {
        director().scheduler().forget(this);
        director().events().removeKeyListeners(this);
    }
    for (auto& child : mChildren) {
        child->mParent = nullptr;
    }
}

void Node::insertChild(NodePtr child, int z) {
    assert(child && "adding a null child");
    assert(child->mParent == nullptr && "a node can have only one parent");
    assert(child.get() != this);
    if (!child || child->mParent) {
        return;
    }
    child->mParent = this;
    child->mZ = z;
    child->mArrival = nextArrival++;
    auto pos = std::upper_bound(mChildren.begin(), mChildren.end(), child,
                                [](const NodePtr& a, const NodePtr& b) {
                                    if (a->mZ != b->mZ) {
                                        return a->mZ < b->mZ;
                                    }
                                    return a->mArrival < b->mArrival;
                                });
    Node* raw = child.get();
    mChildren.insert(pos, std::move(child));
    if (mRunning) {
        raw->onEnter();
    }
}

void Node::addChild(NodePtr child) {
    int z = child ? child->mZ : 0;
    insertChild(std::move(child), z);
}

void Node::addChild(NodePtr child, int z) {
    insertChild(std::move(child), z);
}

void Node::addChild(NodePtr child, int z, int tag) {
    if (child) {
        child->mTag = tag;
    }
    insertChild(std::move(child), z);
}

void Node::addChild(NodePtr child, int z, std::string_view name) {
    if (child) {
        child->mName = name;
    }
    insertChild(std::move(child), z);
}

void Node::detachChild(NodeList::iterator it, bool cleanup) {
    NodePtr child = *it;  // alive until the end of this call
    mChildren.erase(it);
    if (child->mRunning) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->mParent = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find_if(mChildren.begin(), mChildren.end(),
                           [&](const NodePtr& c) { return c.get() == child; });
    if (it != mChildren.end()) {
        detachChild(it, cleanup);
    }
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    while (!mChildren.empty()) {
        detachChild(mChildren.end() - 1, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (mParent) {
        mParent->removeChild(this, cleanup);
    }
}

Node* Node::getChildByName(std::string_view name) const {
    for (auto& c : mChildren) {
        if (c->mName == name) {
            return c.get();
        }
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : mChildren) {
        if (c->mTag == tag) {
            return c.get();
        }
    }
    return nullptr;
}

Node* Node::findDescendant(std::string_view name) const {
    for (auto& c : mChildren) {
        if (c->mName == name) {
            return c.get();
        }
        if (Node* found = c->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (!mParent) {
        mZ = z;
        return;
    }
    Node* parent = mParent;
    NodePtr self = shared_from_this();
    auto& siblings = parent->mChildren;
    siblings.erase(std::find(siblings.begin(), siblings.end(), self));
    mParent = nullptr;
    bool running = mRunning;
    mRunning = false;  // re-inserting must not enter it a second time
    parent->insertChild(self, z);
    mRunning = running;
}

Affine Node::nodeToParentTransform() const {
    float rad = mRotation * static_cast<float>(M_PI) / 180.0f;
    float cr = std::cos(rad), sr = std::sin(rad);
    // Clockwise rotation in a y-up space.
    Affine t;
    t.a = cr * mScaleX;
    t.b = -sr * mScaleX;
    t.c = sr * mScaleY;
    t.d = cr * mScaleY;
    Vec2 anchor{mAnchor.x * mContentSize.width, mAnchor.y * mContentSize.height};
    t.tx = mPosition.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = mPosition.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

void Node::onEnter() {
    mRunning = true;
    auto children = mChildren;  // an enter hook may add or remove siblings
    for (auto& c : children) {
        if (c->mParent == this && !c->mRunning) {
            c->onEnter();
        }
    }
}

void Node::onExit() {
    mRunning = false;
    auto children = mChildren;
    for (auto& c : children) {
        if (c->mParent == this && c->mRunning) {
            c->onExit();
        }
    }
}

void Node::cleanup() {
    if (Director::exists()) {
        director().scheduler().forget(this);
        director().events().removeKeyListeners(this);
    }
    for (auto& c : mChildren) {
        c->cleanup();
    }
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return director().scheduler().runAction(this, std::move(action));
}

void Node::stopAllActions() {
    director().scheduler().stopAllActions(this);
}

void Node::stopActionByTag(int tag) {
    director().scheduler().stopActionByTag(this, tag);
}

Action* Node::getActionByTag(int tag) const {
    return director().scheduler().getActionByTag(this, tag);
}

int Node::getNumberOfRunningActions() const {
    return director().scheduler().actionCount(this);
}

void Node::scheduleUpdate() {
    director().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    director().scheduler().unscheduleUpdate(this);
}

void Node::schedule(Callback<void(float)> callback, float interval, std::string_view key) {
    director().scheduler().schedule(this, std::move(callback), interval, key, true);
}

void Node::scheduleOnce(Callback<void(float)> callback, float delay, std::string_view key) {
    director().scheduler().schedule(this, std::move(callback), delay, key, false);
}

void Node::unschedule(std::string_view key) {
    director().scheduler().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return director().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    director().scheduler().unscheduleAll(this);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity) {
    if (!mVisible) {
        return;
    }
    Affine toWorld = parentToWorld * nodeToParentTransform();
    float opacity = parentOpacity * mOpacity;
    size_t i = 0;
    for (; i < mChildren.size() && mChildren[i]->mZ < 0; ++i) {
        mChildren[i]->visit(renderer, toWorld, opacity);
    }
    draw(renderer, toWorld, opacity);
    for (; i < mChildren.size(); ++i) {
        mChildren[i]->visit(renderer, toWorld, opacity);
    }
}

void Node::dumpProperties(nlohmann::json&) const {}

}  // namespace engine
