// SPDX-License-Identifier: MIT
#include "engine/nodes/EditorNode.h"

#include <nlohmann/json.hpp>

#include "engine/dump/StateWriter.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Timeline.h"

namespace engine {

Picture pictureFor(const CsbImage& image) {
    return image.isFrame() ? loadAtlasPicture(image.atlas, image.frame) : loadPicture(image.file);
}

namespace {
void applyDef(Node& node, const CsbNode& def) {
    node.setName(def.name);
    node.setPosition(def.position);
    node.setAnchorPoint(def.anchor);
    node.setScale(def.scale.x, def.scale.y);
    node.setRotation(def.rotation);
    node.setLocalZOrder(def.z);
    node.setVisible(def.visible);
}
}  // namespace

bool EditorNode::init(const std::string& csbFile) {
    mSource = csbFile;
    mFile = loadCsb(csbFile);
    if (!mFile) {
        mDrawsPicture = true;  // the placeholder box
        setAnchorPoint({0.5f, 0.5f});
        setContentSize(mPicture.size);
        return true;
    }
    const CsbNode& root = mFile->root;
    applyDef(*this, root);
    mFileNodes[root.name] = weak_from_this();
    if (root.sprite) {
        mDrawsPicture = true;
        setRootImage(root.image);
    }
    for (const CsbNode& child : root.children) {
        build(*this, child);
    }
    return true;
}

void EditorNode::build(Node& parent, const CsbNode& def) {
    NodePtr node;
    if (def.sprite) {
        auto sprite = makeNode<Sprite>();
        sprite->setPicture(pictureFor(def.image), def.image.displayName());
        node = sprite;
    } else {
        node = Node::create();
    }
    applyDef(*node, def);
    mFileNodes[def.name] = node;
    parent.addChild(node, def.z);
    for (const CsbNode& child : def.children) {
        build(*node, child);
    }
}

Node* EditorNode::getFileNode(const std::string& name) const {
    auto it = mFileNodes.find(name);
    if (it == mFileNodes.end()) {
        return nullptr;
    }
    return it->second.lock().get();
}

void EditorNode::setRootImage(const CsbImage& image) {
    mPicture = pictureFor(image);
    mImageName = image.displayName();
    setContentSize(mPicture.size);
}

void EditorNode::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    if (mDrawsPicture) {
        mPicture.draw(renderer, toWorld, opacity);
    }
}

void EditorNode::dumpProperties(nlohmann::json& out) const {
    out["source"] = std::string_view(mSource);
    if (!mImageName.empty()) {
        out["image"] = std::string_view(mImageName);
    }
    if (auto status = mTimeline.lock(); status && status->playing) {
        out["animation"] = {{"name", status->animation},
                            {"loop", status->loop},
                            {"speed", StateWriter::shortest(status->speed)}};
    }
}

}  // namespace engine
