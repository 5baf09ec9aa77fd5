// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// An editor node file (".csb"): our JSON document of a node tree and its timeline.
struct CsbImage {
    std::string file;   // a picture file name, or
    std::string atlas;  // an atlas and
    std::string frame;  // a frame name inside it
    bool isFrame() const { return !atlas.empty(); }
    // How dumps and logs name it: the file, or the frame name.
    const std::string& displayName() const { return isFrame() ? frame : file; }
    bool operator==(const CsbImage&) const = default;
};

struct CsbNode {
    std::string name;
    bool sprite = false;
    CsbImage image;
    Vec2 position;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;
    int z = 0;
    bool visible = true;
    std::vector<CsbNode> children;
};

enum class CsbProperty { Position, Scale, Rotation, Visible, Image };

struct CsbKey {
    int frame = 0;
    Vec2 vec;           // position, scale
    float number = 0;   // rotation
    bool flag = false;  // visible
    CsbImage image;
};

struct CsbTrack {
    std::string node;
    CsbProperty property = CsbProperty::Position;
    std::vector<CsbKey> keys;  // strictly increasing frames, never empty
};

struct CsbAnimation {
    std::string name;
    int start = 0;
    int end = 0;  // inclusive
};

struct CsbFile {
    std::string source;  // the name it was loaded under
    CsbNode root;
    int fps = 60;
    int duration = 0;
    std::vector<CsbAnimation> animations;
    std::vector<CsbTrack> tracks;

    const CsbAnimation* animation(const std::string& name) const;

    // Parses and checks a document; null with the fault (a JSON path and what is wrong).
    static std::shared_ptr<const CsbFile> parse(const std::string& text, const std::string& source,
                                                std::string& error);
};

// Loads an editor file through the search paths, once per name; null, with one log line
// naming the file and the fault, when it is missing or breaks the format.
std::shared_ptr<const CsbFile> loadCsb(const std::string& fileName);
// The same without logging or caching.
std::shared_ptr<const CsbFile> readCsb(const std::string& fileName, std::string& error);
// Reads an editor file now and parses it on a thread of its own, for a screen still to come:
// its loadCsb then waits for that parse, if at all, and logs what it would have logged.
void parseCsbAhead(const std::string& fileName);
void clearCsbCache();

}  // namespace engine
