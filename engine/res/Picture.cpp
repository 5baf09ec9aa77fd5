// SPDX-License-Identifier: MIT
#include "engine/res/Picture.h"

#include <algorithm>
#include <unordered_map>

#include "engine/res/FileUtils.h"
#include "engine/res/ImageInfo.h"
#include "engine/res/PictureWatch.h"
#include "engine/res/ResourceLog.h"
#include "engine/res/SpriteFrameCache.h"

namespace engine {

void Picture::draw(Renderer& renderer, const Affine& toWorld, float opacity, float fraction) const {
    ImageQuad quad;
    quad.file = path.get();
    quad.src = rect;
    quad.opacity = opacity;
    if (!path) {
        quad.tint = kPlaceholderTint;
    }
    if (fraction < 1) {
        float visible = std::clamp(size.width * fraction - offset.x, 0.0f, rect.size.width);
        if (visible <= 0) {
            return;
        }
        quad.src.size.width = visible;
    }
    Affine shift;
    shift.tx = offset.x;
    shift.ty = offset.y;
    quad.toWorld = toWorld * shift;
    renderer.drawImage(quad);
}

namespace {
PictureResult resolvePicture(const std::string& fileName) {
    PictureResult out;
    std::string path = files().fullPathFor(fileName);
    if (path.empty()) {
        out.error = "picture \"" + fileName + "\": " + FileUtils::notFoundReason(fileName);
        return out;
    }
    auto info = imageInfo(path);
    if (!info->ok()) {
        out.error = "picture \"" + fileName + "\" (" + path + "): " + info->error;
        return out;
    }
    auto w = static_cast<float>(info->width);
    auto h = static_cast<float>(info->height);
    out.picture.path = std::make_shared<const std::string>(path);
    out.picture.rect = Rect(0, 0, w, h);
    out.picture.size = Size(w, h);
    return out;
}

// Each name's answer, kept while the file lookups it came from hold.
struct PictureCache {
    unsigned generation = 0;
    std::unordered_map<std::string, PictureResult> byName;
};

PictureCache& pictureCache() {
    static PictureCache c;
    return c;
}
}  // namespace

PictureResult findPicture(const std::string& fileName) {
    PictureCache& c = pictureCache();
    if (c.generation != files().generation()) {
        c.byName.clear();
        c.generation = files().generation();
    }
    if (auto it = c.byName.find(fileName); it != c.byName.end()) {
        if (it->second.picture.path) {
            pictureNamed(*it->second.picture.path);
        }
        return it->second;
    }
    const PictureResult& r = c.byName.emplace(fileName, resolvePicture(fileName)).first->second;
    if (r.picture.path) {
        pictureResolved(*r.picture.path);
    }
    return r;
}

Picture loadPicture(const std::string& fileName) {
    PictureResult r = findPicture(fileName);
    if (!r.error.empty()) {
        reportResourceError(r.error);
    }
    return r.picture;
}

Picture loadPictureRect(const std::string& fileName, Rect rect) {
    PictureResult r = findPicture(fileName);
    if (!r.error.empty()) {
        reportResourceError(r.error);
        return r.picture;
    }
    Size whole = r.picture.size;
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.size.width <= 0 || rect.size.height <= 0 ||
        rect.origin.x + rect.size.width > whole.width ||
        rect.origin.y + rect.size.height > whole.height) {
        reportResourceError("picture \"" + fileName + "\": rectangle (" +
                            std::to_string(static_cast<int>(rect.origin.x)) + ", " +
                            std::to_string(static_cast<int>(rect.origin.y)) + ", " +
                            std::to_string(static_cast<int>(rect.size.width)) + " x " +
                            std::to_string(static_cast<int>(rect.size.height)) +
                            ") is not inside its " + std::to_string(static_cast<int>(whole.width)) +
                            " x " + std::to_string(static_cast<int>(whole.height)) + " pixels");
        return Picture{};
    }
    r.picture.rect = rect;
    r.picture.size = rect.size;
    return r.picture;
}

namespace {
Picture fromFrame(const SpriteFrame& frame) {
    Picture p;
    p.path = frame.texturePath;
    if (p.path) {
        pictureNamed(*p.path);
    }
    p.rect = frame.rect;
    p.size = frame.sourceSize;
    // The offset moves the trimmed rectangle from the centre of the untrimmed size (y up).
    p.offset = Vec2((frame.sourceSize.width - frame.rect.size.width) / 2 + frame.offset.x,
                    (frame.sourceSize.height - frame.rect.size.height) / 2 + frame.offset.y);
    return p;
}
}  // namespace

Picture loadFramePicture(const std::string& frameName) {
    if (const SpriteFrame* frame = spriteFrames().getSpriteFrame(frameName)) {
        return fromFrame(*frame);
    }
    reportResourceError("sprite frame \"" + frameName + "\": not in the sprite-frame cache");
    return Picture{};
}

Picture loadAtlasPicture(const std::string& atlasFile, const std::string& frameName) {
    if (!spriteFrames().addSpriteFramesWithFile(atlasFile)) {
        return Picture{};  // the atlas's fault is already reported
    }
    if (const SpriteFrame* frame = spriteFrames().getSpriteFrame(frameName)) {
        return fromFrame(*frame);
    }
    reportResourceError("sprite frame \"" + frameName + "\": not in atlas \"" + atlasFile + "\"");
    return Picture{};
}

}  // namespace engine
