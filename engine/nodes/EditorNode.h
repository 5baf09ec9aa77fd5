// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/BlockString.h"

#include "engine/res/CsbFile.h"
#include "engine/res/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

struct TimelineStatus;

// The picture of an editor-file image: a file, or a frame of an atlas loaded on demand.
Picture pictureFor(const CsbImage& image);

// The node tree of an editor file (".csb"): this node is the file's root, with its groups
// and sprites below. The game places the root; its timeline runs as a separate action
// (see Timeline). A file that does not load gives a magenta box with no children.
class EditorNode : public Node {
  public:
    static std::shared_ptr<EditorNode> create(const std::string& csbFile) {
        return makeNode<EditorNode>(csbFile);
    }

    using Node::init;  // the plain set-up stays visible beside this one
    bool init(const std::string& csbFile);
    const char* className() const override { return "EditorNode"; }

    std::string_view getSource() const { return mSource; }
    // Null when the file did not load.
    const std::shared_ptr<const CsbFile>& getFile() const { return mFile; }
    // A node of the tree by its name in the file; the root answers to its file name even
    // after the game renames it.
    Node* getFileNode(const std::string& name) const;
    // The picture of the root, when the file's root is a sprite.
    void setRootImage(const CsbImage& image);

    void draw(Renderer& renderer, const Affine& toWorld, float opacity) override;
    void dumpProperties(nlohmann::json& out) const override;

  private:
    friend class Timeline;
    void build(Node& node, const CsbNode& def);

    using FileNodes =
        std::unordered_map<std::string, std::weak_ptr<Node>, std::hash<std::string>,
                           std::equal_to<std::string>,
                           BlockAllocator<std::pair<const std::string, std::weak_ptr<Node>>>>;

    BlockString mSource;
    std::shared_ptr<const CsbFile> mFile;
    FileNodes mFileNodes;
    bool mDrawsPicture = false;
    Picture mPicture;
    BlockString mImageName;
    std::weak_ptr<const TimelineStatus> mTimeline;  // the last timeline started on this tree
};

}  // namespace engine
