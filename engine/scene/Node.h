// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/base/Callback.h"
#include "engine/math/Geometry.h"

namespace engine {

class Action;
class Renderer;
class StateWriter;
class Node;

using NodePtr = std::shared_ptr<Node>;
using NodeList = std::vector<NodePtr, BlockAllocator<NodePtr>>;

// Builds a T, runs its init() and returns null when that fails: the only failure path.
// Shots, numbers and coins are made and dropped all the time, so nodes take pooled memory;
// it is reused only once the last shared and weak reference has gone.
template <class T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args) {
    auto node = std::allocate_shared<T>(BlockAllocator<T>{});
    if (!node->init(std::forward<Args>(args)...)) {
        return nullptr;
    }
    return node;
}

// A node of the scene graph. Nodes are owned through shared pointers: a parent owns its
// children, the director owns the running scene. Actions, timers, the per-frame update and
// key listeners of a node run only while it is on the stage and die with it.
class Node : public std::enable_shared_from_this<Node> {
  public:
    static std::shared_ptr<Node> create() { return makeNode<Node>(); }

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual bool init() { return true; }
    // Class name shown in dumps.
    virtual const char* className() const { return "Node"; }

    // --- tree ---
    void addChild(NodePtr child);
    void addChild(NodePtr child, int z);
    void addChild(NodePtr child, int z, int tag);
    void addChild(NodePtr child, int z, std::string_view name);
    // Removal with cleanup stops the removed subtree's actions, timers and listeners at once.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChild(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Searches the whole subtree, depth first, for the first node with this name.
    Node* findDescendant(std::string_view name) const;
    // Children in drawing order: by z, then by order of arrival.
    const NodeList& getChildren() const { return mChildren; }
    Node* getParent() const { return mParent; }

    // --- properties ---
    void setName(std::string_view name) { mName = name; }
    const std::string& getName() const { return mName; }
    static constexpr int kInvalidTag = -1;
    void setTag(int tag) { mTag = tag; }
    int getTag() const { return mTag; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return mZ; }

    void setPosition(float x, float y) { mPosition = {x, y}; }
    void setPosition(Vec2 p) { mPosition = p; }
    void setPositionX(float x) { mPosition.x = x; }
    void setPositionY(float y) { mPosition.y = y; }
    Vec2 getPosition() const { return mPosition; }
    float getPositionX() const { return mPosition.x; }
    float getPositionY() const { return mPosition.y; }
    void setScale(float s) { mScaleX = mScaleY = s; }
    void setScale(float sx, float sy) { mScaleX = sx, mScaleY = sy; }
    void setScaleX(float s) { mScaleX = s; }
    void setScaleY(float s) { mScaleY = s; }
    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }
    // Degrees, clockwise.
    void setRotation(float deg) { mRotation = deg; }
    float getRotation() const { return mRotation; }
    // Anchor in fractions of the content size; (0.5, 0.5) is the centre.
    void setAnchorPoint(Vec2 a) { mAnchor = a; }
    Vec2 getAnchorPoint() const { return mAnchor; }
    void setContentSize(Size s) { mContentSize = s; }
    Size getContentSize() const { return mContentSize; }
    void setVisible(bool v) { mVisible = v; }
    bool isVisible() const { return mVisible; }
    void setOpacity(float o) { mOpacity = o; }
    float getOpacity() const { return mOpacity; }

    // Parent space from this node's space (anchor, scale, rotation, position).
    Affine nodeToParentTransform() const;

    // --- stage ---
    // True between onEnter and onExit: the node is in the running scene (or a transition's).
    bool isRunning() const { return mRunning; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, timers, the update and listeners of this subtree.
    virtual void cleanup();
    // A paused node keeps its actions and timers but they do not advance.
    void pause() { mPaused = true; }
    void resume() { mPaused = false; }
    bool isPaused() const { return mPaused; }
    // On stage and not paused: what the scheduler asks before running anything of ours.
    bool isActive() const { return mRunning && !mPaused; }

    // --- actions ---
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // --- scheduling ---
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Repeats every interval seconds; first fires one interval after it starts.
    void schedule(Callback<void(float)> callback, float interval, std::string_view key);
    // Fires once after delay; scheduling a pending key again restarts its wait.
    void scheduleOnce(Callback<void(float)> callback, float delay, std::string_view key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();

    // --- drawing and dumps ---
    // Draws this node and its visible children; children with z < 0 go below this node.
    void visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/, float /*opacity*/) {}
    // Adds the kind-specific dump fields (image, text, ...).
    virtual void dumpProperties(nlohmann::json& out) const;
    // Game members shown under "state".
    virtual void dumpState(StateWriter& /*out*/) const {}
    virtual bool hasState() const { return false; }

  private:
    void insertChild(NodePtr child, int z);
    void detachChild(NodeList::iterator it, bool cleanup);

    Node* mParent = nullptr;
    NodeList mChildren;
    std::string mName;
    int mTag = kInvalidTag;
    int mZ = 0;
    std::uint64_t mArrival = 0;
    Vec2 mPosition;
    float mScaleX = 1, mScaleY = 1;
    float mRotation = 0;
    Vec2 mAnchor{0, 0};
    Size mContentSize;
    bool mVisible = true;
    float mOpacity = 1;
    bool mRunning = false;
    bool mPaused = false;
};

}  // namespace engine
