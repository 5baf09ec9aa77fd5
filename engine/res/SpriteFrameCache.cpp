// SPDX-License-Identifier: MIT
#include "engine/res/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <pugixml.hpp>

#include "engine/base/Number.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ImageInfo.h"
#include "engine/res/PictureWatch.h"
#include "engine/res/ResourceLog.h"

namespace engine {
namespace {

// Far beyond any texture: every value converts to float and int defined.
constexpr double kLimit = 1e7;

// Reads the braces of the property-list sheet format, "{a,b}" and "{{x,y},{w,h}}", with
// spaces allowed between the parts. Each number must be finite and within kLimit.
class Braces {
  public:
    explicit Braces(const char* text) : mAt(text) {}

    bool pair(float& a, float& b) {
        return expect('{') && number(a) && expect(',') && number(b) && expect('}');
    }
    bool end() {
        space();
        return *mAt == '\0';
    }
    bool expect(char c) {
        space();
        if (*mAt != c) {
            return false;
        }
        ++mAt;
        return true;
    }

  private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void space() {
        while (isSpace(*mAt)) {
            ++mAt;
        }
    }
    bool number(float& out) {
        space();
        const char* start = mAt;
        while (*mAt && *mAt != ',' && *mAt != '}' && !isSpace(*mAt)) {
            ++mAt;
        }
        auto v = parseNumber(std::string_view(start, static_cast<size_t>(mAt - start)));
        if (!v || std::fabs(*v) > kLimit) {
            return false;
        }
        out = static_cast<float>(*v);
        return true;
    }
    const char* mAt;
};

bool parseRect(const char* s, Rect& out) {
    Braces b(s);
    float x, y, w, h;
    if (!b.expect('{') || !b.pair(x, y) || !b.expect(',') || !b.pair(w, h) || !b.expect('}') ||
        !b.end()) {
        return false;
    }
    out = Rect(x, y, w, h);
    return true;
}

bool parsePair(const char* s, float& a, float& b) {
    Braces braces(s);
    return braces.pair(a, b) && braces.end();
}

// The value element that follows <key>name</key> in a <dict>.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::string_view(key.text().get()) == name) {
            return key.next_sibling();
        }
    }
    return {};
}

std::string numberText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string rectText(Rect r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "{{%g,%g},{%g,%g}}", r.origin.x, r.origin.y, r.size.width,
                  r.size.height);
    return buf;
}

// The atlas's metadata: the texture beside the list, which must have the size it states.
// Empty, or what is wrong.
std::string readMetadata(pugi::xml_node root, const std::string& path, std::string& texturePath,
                         std::shared_ptr<const ImageInfo>& info) {
    pugi::xml_node meta = dictValue(root, "metadata");
    if (std::string_view(meta.name()) != "dict") {
        return "no metadata dict";
    }
    std::string textureName = dictValue(meta, "textureFileName").text().get();
    if (textureName.empty()) {
        return "metadata has no textureFileName";
    }
    float metaW, metaH;
    if (!parsePair(dictValue(meta, "size").text().get(), metaW, metaH)) {
        return "metadata size is not \"{w,h}\"";
    }
    // The texture sits beside the list; the search paths are the fallback.
    texturePath = files().fullPathBeside(path, textureName);
    if (texturePath.empty()) {
        return "texture \"" + textureName + "\" " +
               (FileUtils::staysInside(textureName) ? "not found"
                                                    : "leads outside the resource tree");
    }
    info = imageInfo(texturePath);
    if (!info->ok()) {
        return "texture \"" + textureName + "\": " + info->error;
    }
    if (metaW != static_cast<float>(info->width) || metaH != static_cast<float>(info->height)) {
        return "metadata size " + numberText(metaW) + "x" + numberText(metaH) +
               " differs from texture \"" + textureName + "\" of " + std::to_string(info->width) +
               "x" + std::to_string(info->height);
    }
    return {};
}

// One frame's entry, inside a texture of width x height. Empty, or what is wrong.
std::string readFrame(const std::string& name, pugi::xml_node entry,
                      const std::shared_ptr<const std::string>& texture, int width, int height,
                      SpriteFrame& frame) {
    frame.name = name;
    frame.texturePath = texture;
    const char* rectText_ = dictValue(entry, "frame").text().get();
    if (!parseRect(rectText_, frame.rect)) {
        return "frame \"" + name + "\": frame \"" + rectText_ + "\" is not \"{{x,y},{w,h}}\"";
    }
    Rect r = frame.rect;
    if (r.origin.x < 0 || r.origin.y < 0 || r.size.width <= 0 || r.size.height <= 0 ||
        r.origin.x + r.size.width > static_cast<float>(width) ||
        r.origin.y + r.size.height > static_cast<float>(height)) {
        return "frame \"" + name + "\": rect " + rectText(r) + " is not inside the " +
               std::to_string(width) + "x" + std::to_string(height) + " texture";
    }
    if (std::string_view(dictValue(entry, "rotated").name()) == "true") {
        return "frame \"" + name + "\": rotated frames are not supported";
    }
    pugi::xml_node offset = dictValue(entry, "offset");
    if (offset && !parsePair(offset.text().get(), frame.offset.x, frame.offset.y)) {
        return "frame \"" + name + "\": offset is not \"{x,y}\"";
    }
    frame.sourceSize = r.size;
    pugi::xml_node source = dictValue(entry, "sourceSize");
    if (source &&
        !parsePair(source.text().get(), frame.sourceSize.width, frame.sourceSize.height)) {
        return "frame \"" + name + "\": sourceSize is not \"{w,h}\"";
    }
    if (frame.sourceSize.width < r.size.width || frame.sourceSize.height < r.size.height) {
        return "frame \"" + name + "\": sourceSize is smaller than its rect";
    }
    return {};
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache c;
    return c;
}

SpriteFrameCache::Parsed SpriteFrameCache::parse(const std::string& plistFile) {
    Parsed out;
    auto fail = [&](const std::string& what) {
        out.frames.clear();
        out.error = "atlas \"" + plistFile + "\": " + what;
        return out;
    };
    std::string path = files().fullPathFor(plistFile);
    if (path.empty()) {
        return fail(FileUtils::notFoundReason(plistFile));
    }
    auto text = FileUtils::readPath(path);
    if (!text) {
        return fail("cannot be read");
    }
    return parseText(*text, plistFile, path);
}

SpriteFrameCache::Parsed SpriteFrameCache::parseText(std::string_view text,
                                                     const std::string& plistFile,
                                                     const std::string& path) {
    Parsed out;
    auto fail = [&](const std::string& what) {
        out.frames.clear();
        out.error = "atlas \"" + plistFile + "\": " + what;
        return out;
    };
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        return fail(std::string("not valid XML: ") + parsed.description() + " at byte " +
                    std::to_string(parsed.offset));
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        return fail("no <plist><dict> root");
    }
    std::string texturePath;
    std::shared_ptr<const ImageInfo> info;
    if (std::string error = readMetadata(root, path, texturePath, info); !error.empty()) {
        return fail(error);
    }
    pugi::xml_node frames = dictValue(root, "frames");
    if (std::string_view(frames.name()) != "dict") {
        return fail("no frames dict");
    }
    auto shared = std::make_shared<const std::string>(texturePath);
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        std::string name = key.text().get();
        pugi::xml_node entry = key.next_sibling();
        if (std::string_view(entry.name()) != "dict") {
            return fail("frame \"" + name + "\" is not a dict");
        }
        SpriteFrame frame;
        if (std::string error = readFrame(name, entry, shared, info->width, info->height, frame);
            !error.empty()) {
            return fail(error);
        }
        if (!out.frames.emplace(name, std::move(frame)).second) {
            return fail("frame \"" + name + "\" listed twice");
        }
    }
    if (out.frames.empty()) {
        return fail("no frames");
    }
    return out;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile) {
    if (isLoaded(plistFile)) {
        return true;
    }
    Parsed parsed = parse(plistFile);
    if (!parsed.error.empty()) {
        reportResourceError(parsed.error);
        return false;
    }
    const std::string* told = nullptr;  // an atlas's frames share one picture
    for (auto& [name, frame] : parsed.frames) {
        if (frame.texturePath && (!told || *told != *frame.texturePath)) {
            pictureResolved(*frame.texturePath);
            told = frame.texturePath.get();
        }
        mFrames.insert_or_assign(name, std::move(frame));
    }
    mLoaded.insert(plistFile);
    return true;
}

const SpriteFrame* SpriteFrameCache::getSpriteFrame(std::string_view name) const {
    auto it = mFrames.find(name);
    return it == mFrames.end() ? nullptr : &it->second;
}

void SpriteFrameCache::clear() {
    mFrames.clear();
    mLoaded.clear();
}

}  // namespace engine
