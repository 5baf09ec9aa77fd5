// SPDX-License-Identifier: MIT
#pragma once
// Editor node files: a node tree plus a timeline of named animations (docs/csb-format.md).

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace assetgen {

struct CsbImage {
    std::string file;   // a picture file name, or
    std::string frame;  // a frame of the atlas "B.plist" when not empty
    bool operator==(const CsbImage&) const = default;
};

struct CsbNode {
    std::string name;
    bool sprite = false;
    CsbImage image;
    double x = 0, y = 0;
    double ax = 0.5, ay = 0.5;
    double sx = 1, sy = 1;
    double rotation = 0;
    int z = 0;
    bool visible = true;
    std::vector<CsbNode> children;
};

struct Vec2 {
    double x, y;
    bool operator==(const Vec2&) const = default;
};

using CsbValue = std::variant<Vec2, double, bool, CsbImage>;

enum class Prop { Position, Scale, Rotation, Visible, Image };

struct CsbAnimation {
    std::string name;
    int start, end;  // inclusive
};

class CsbFile {
  public:
    CsbNode root;

    // Appends an animation of `frames` frames after the previous ones; returns its index.
    int addAnimation(const std::string& name, int frames);
    // A key at `frame` counted from the animation's first frame.
    void key(int anim, const std::string& node, Prop prop, int frame, CsbValue v);

    const std::vector<CsbAnimation>& animations() const { return mAnims; }
    int duration() const;

    // Checks the tree and the keys; returns the faults found (empty when good).
    std::vector<std::string> validate() const;
    // Completes every track with keys at each animation's first and last frame (so no
    // animation interpolates from another one's keys) and writes the JSON document.
    std::string toJson() const;

    // Track value at an absolute timeline frame, after completion (for tests).
    CsbValue sample(const std::string& node, Prop prop, int frame) const;

  private:
    using Track = std::map<int, CsbValue>;
    std::map<std::pair<std::string, int>, Track> completedTracks() const;
    std::vector<CsbAnimation> mAnims;
    std::map<std::pair<std::string, int>, Track> mTracks;  // (node, prop) -> frame -> value
};

const char* propName(Prop p);
const CsbNode* findNode(const CsbNode& root, const std::string& name);

}  // namespace assetgen
