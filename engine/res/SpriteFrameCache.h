// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Geometry.h"

namespace engine {

// A named rectangle of an atlas texture.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<const std::string> texturePath;  // resolved
    Rect rect;                                       // pixels of the texture, top-left origin
    Vec2 offset;      // of the trimmed rectangle's centre from the untrimmed centre, y up
    Size sourceSize;  // the untrimmed size: what a sprite of this frame measures
};

// Frames of sprite-sheet property lists ("B.plist"), looked up by frame name.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Loads every frame of the list once; false (with one log line naming the file and the
    // fault) when the list or its texture is missing or malformed: then no frame is added.
    bool addSpriteFramesWithFile(const std::string& plistFile);
    bool isLoaded(const std::string& plistFile) const { return mLoaded.count(plistFile) != 0; }
    const SpriteFrame* getSpriteFrame(std::string_view name) const;
    size_t size() const { return mFrames.size(); }
    void clear();

    // Parses a list without touching the cache: the frames, or an error naming the fault.
    struct Parsed {
        std::unordered_map<std::string, SpriteFrame> frames;
        std::string error;
    };
    static Parsed parse(const std::string& plistFile);
    // The same for a list's text read from `path` (its texture is looked for beside it).
    static Parsed parseText(std::string_view text, const std::string& plistFile,
                            const std::string& path);

  private:
    // Looked up by a string_view without making a string of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteFrame, NameHash, std::equal_to<>> mFrames;
    std::unordered_set<std::string> mLoaded;
};

inline SpriteFrameCache& spriteFrames() {
    return SpriteFrameCache::instance();
}

}  // namespace engine
