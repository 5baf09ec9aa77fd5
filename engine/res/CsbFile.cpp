// SPDX-License-Identifier: MIT
#include "engine/res/CsbFile.h"

#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"

namespace engine {
namespace {

using nlohmann::json;

// Where a value sits in the document: a chain of steps up to a top label, turned into text
// only when a fault is reported, so that a deep tree costs nothing per level. A step points at
// its parent: keep the parent in a named variable, never a temporary of the same statement.
class Where {
  public:
    static Where top(std::string_view label) { return Where(nullptr, label, kNone, nullptr); }
    Where member(std::string_view key) const { return Where(this, key, kNone, nullptr); }
    Where item(size_t index) const { return Where(this, {}, index, nullptr); }
    Where named(const std::string& name) const { return Where(this, {}, kNone, &name); }

    std::string text() const {
        if (!mParent) {
            return std::string(mStep);
        }
        std::string out = mParent->text();
        if (mName) {
            out += " \"" + *mName + "\"";
        } else if (mIndex != kNone) {
            out += "[" + std::to_string(mIndex) + "]";
        } else {
            out += ".";
            out += mStep;
        }
        return out;
    }

  private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    Where(const Where* parent, std::string_view step, size_t index, const std::string* name)
        : mParent(parent), mStep(step), mIndex(index), mName(name) {}
    const Where* mParent;
    std::string_view mStep;  // the top label, or a member's key
    size_t mIndex;           // an array element
    const std::string* mName;
};

// Reads the document into a CsbFile; the first fault stops it with its JSON path.
class Reader {
  public:
    // Far beyond any design coordinate; keeps the float conversion defined.
    static constexpr double kLimit = 1e9;
    // Our trees are a few levels deep; the limit keeps a hostile file from exhausting the stack.
    static constexpr int kMaxDepth = 64;
    std::string error;

    bool fail(const Where& where, const std::string& what) {
        error = where.text() + ": " + what;
        return false;
    }

    const json* member(const json& obj, const char* key, const Where& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            fail(where, std::string("missing \"") + key + "\"");
            return nullptr;
        }
        return &*it;
    }

    bool string(const json& obj, const char* key, const Where& where, std::string& out) {
        const json* v = member(obj, key, where);
        if (!v) {
            return false;
        }
        if (!v->is_string()) {
            return fail(where.member(key), "must be a string, not " + std::string(v->type_name()));
        }
        out = v->get<std::string>();
        return true;
    }

    bool number(const json& v, const Where& where, float& out) {
        if (!v.is_number()) {
            return fail(where, "must be a number, not " + std::string(v.type_name()));
        }
        double d = v.get<double>();
        if (!(d > -kLimit && d < kLimit)) {
            return fail(where, "number out of range");
        }
        out = static_cast<float>(d);
        return true;
    }

    bool number(const json& obj, const char* key, const Where& where, float& out) {
        const json* v = member(obj, key, where);
        return v && number(*v, where.member(key), out);
    }

    bool integer(const json& v, const Where& where, int& out) {
        if (!v.is_number_integer()) {
            return fail(where, "must be an integer, not " + std::string(v.type_name()));
        }
        auto n = v.get<long long>();
        if (v.is_number_unsigned() ? v.get<unsigned long long>() > 1000000000ull
                                   : (n < -kLimit || n > kLimit)) {
            return fail(where, "integer out of range");
        }
        out = static_cast<int>(n);
        return true;
    }

    bool integer(const json& obj, const char* key, const Where& where, int& out) {
        const json* v = member(obj, key, where);
        return v && integer(*v, where.member(key), out);
    }

    bool boolean(const json& v, const Where& where, bool& out) {
        if (!v.is_boolean()) {
            return fail(where, "must be true or false, not " + std::string(v.type_name()));
        }
        out = v.get<bool>();
        return true;
    }

    bool pair(const json& v, const Where& where, Vec2& out) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            return fail(where, "must be [number, number]");
        }
        return number(v[0], where.item(0), out.x) && number(v[1], where.item(1), out.y);
    }

    bool pair(const json& obj, const char* key, const Where& where, Vec2& out) {
        const json* v = member(obj, key, where);
        return v && pair(*v, where.member(key), out);
    }

    bool image(const json& v, const Where& where, CsbImage& out) {
        if (v.is_string()) {
            out.file = v.get<std::string>();
            if (out.file.empty()) {
                return fail(where, "picture file name is empty");
            }
            return true;
        }
        if (v.is_object()) {
            if (!string(v, "atlas", where, out.atlas) || !string(v, "frame", where, out.frame)) {
                return false;
            }
            if (out.atlas.empty() || out.frame.empty()) {
                return fail(where, "atlas and frame must not be empty");
            }
            return true;
        }
        return fail(where, "must be a file name or {\"atlas\", \"frame\"}, not " +
                               std::string(v.type_name()));
    }

    bool node(const json& v, const Where& where, CsbNode& out, std::set<std::string>& names,
              int depth) {
        if (depth > kMaxDepth) {
            return fail(where, "nodes nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        if (!v.is_object()) {
            return fail(where, "a node must be an object");
        }
        std::string type;
        if (!string(v, "name", where, out.name) || !string(v, "type", where, type)) {
            return false;
        }
        Where here = where.named(out.name);
        if (out.name.empty()) {
            return fail(where, "name is empty");
        }
        if (!names.insert(out.name).second) {
            return fail(here, "name used by another node of the file");
        }
        if (type != "Node" && type != "Sprite") {
            return fail(here, "type must be \"Node\" or \"Sprite\", not \"" + type + "\"");
        }
        out.sprite = type == "Sprite";
        auto image = v.find("image");
        if (out.sprite) {
            if (image == v.end()) {
                return fail(here, "a Sprite needs an image");
            }
            if (!this->image(*image, here.member("image"), out.image)) {
                return false;
            }
        } else if (image != v.end()) {
            return fail(here, "a Node has no image");
        }
        if (!number(v, "x", here, out.position.x) || !number(v, "y", here, out.position.y) ||
            !pair(v, "anchor", here, out.anchor) || !pair(v, "scale", here, out.scale) ||
            !number(v, "rotation", here, out.rotation) || !integer(v, "z", here, out.z)) {
            return false;
        }
        const json* visible = member(v, "visible", here);
        if (!visible || !boolean(*visible, here.member("visible"), out.visible)) {
            return false;
        }
        const json* children = member(v, "children", here);
        if (!children) {
            return false;
        }
        Where list = here.member("children");
        if (!children->is_array()) {
            return fail(list, "must be an array");
        }
        for (size_t i = 0; i < children->size(); ++i) {
            out.children.emplace_back();
            if (!node((*children)[i], list.item(i), out.children.back(), names, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    bool property(const std::string& name, CsbProperty& out) {
        // Never destroyed: a parse ahead may still run on its thread while the statics are
        // torn down at exit (a game that quits from the title while the hub's files parse).
        static const auto& kNames = *new const std::unordered_map<std::string, CsbProperty>{
            {"position", CsbProperty::Position},
            {"scale", CsbProperty::Scale},
            {"rotation", CsbProperty::Rotation},
            {"visible", CsbProperty::Visible},
            {"image", CsbProperty::Image}};
        auto it = kNames.find(name);
        if (it == kNames.end()) {
            return false;
        }
        out = it->second;
        return true;
    }

    bool key(const json& v, const Where& where, CsbProperty prop, CsbKey& out) {
        if (!v.is_object()) {
            return fail(where, "a key must be an object");
        }
        if (!integer(v, "frame", where, out.frame)) {
            return false;
        }
        const json* value = member(v, "value", where);
        if (!value) {
            return false;
        }
        Where at = where.member("value");
        switch (prop) {
            case CsbProperty::Position:
            case CsbProperty::Scale:
                return pair(*value, at, out.vec);
            case CsbProperty::Rotation:
                return number(*value, at, out.number);
            case CsbProperty::Visible:
                return boolean(*value, at, out.flag);
            case CsbProperty::Image:
                return image(*value, at, out.image);
        }
        return false;
    }

    bool timeline(const json& v, CsbFile& file, const std::set<std::string>& names) {
        const Where where = Where::top("timeline");
        if (!v.is_object()) {
            return fail(where, "must be an object");
        }
        if (!integer(v, "fps", where, file.fps) || !integer(v, "duration", where, file.duration)) {
            return false;
        }
        if (file.fps <= 0) {
            return fail(where.member("fps"), "must be above 0");
        }
        if (file.duration <= 0) {
            return fail(where.member("duration"), "must be above 0");
        }
        const json* anims = member(v, "animations", where);
        if (!anims) {
            return false;
        }
        if (!anims->is_array()) {
            return fail(where.member("animations"), "must be an array");
        }
        const Where animList = where.member("animations");
        std::set<std::string> animNames;
        for (size_t i = 0; i < anims->size(); ++i) {
            Where at = animList.item(i);
            const json& a = (*anims)[i];
            if (!a.is_object()) {
                return fail(at, "must be an object");
            }
            CsbAnimation anim;
            if (!string(a, "name", at, anim.name) || !integer(a, "start", at, anim.start) ||
                !integer(a, "end", at, anim.end)) {
                return false;
            }
            if (anim.start < 0 || anim.start > anim.end || anim.end >= file.duration) {
                return fail(at.named(anim.name),
                            "frames " + std::to_string(anim.start) + ".." +
                                std::to_string(anim.end) + " are not within 0.." +
                                std::to_string(file.duration - 1) + " in order");
            }
            if (!animNames.insert(anim.name).second) {
                return fail(at, "animation \"" + anim.name + "\" named twice");
            }
            file.animations.push_back(anim);
        }
        const json* tracks = member(v, "tracks", where);
        if (!tracks) {
            return false;
        }
        if (!tracks->is_array()) {
            return fail(where.member("tracks"), "must be an array");
        }
        const Where trackList = where.member("tracks");
        std::set<std::pair<std::string, int>> seen;
        for (size_t i = 0; i < tracks->size(); ++i) {
            Where at = trackList.item(i);
            const json& t = (*tracks)[i];
            if (!t.is_object()) {
                return fail(at, "must be an object");
            }
            CsbTrack track;
            std::string prop;
            if (!string(t, "node", at, track.node) || !string(t, "property", at, prop)) {
                return false;
            }
            if (!names.count(track.node)) {
                return fail(at, "node \"" + track.node + "\" is not in the file");
            }
            if (!property(prop, track.property)) {
                return fail(at, "unknown property \"" + prop + "\"");
            }
            if (!seen.insert({track.node, static_cast<int>(track.property)}).second) {
                return fail(at, "a second track for " + track.node + " " + prop);
            }
            const json* keys = member(t, "keys", at);
            if (!keys) {
                return false;
            }
            const Where keyList = at.member("keys");
            if (!keys->is_array() || keys->empty()) {
                return fail(keyList, "must be a non-empty array");
            }
            for (size_t k = 0; k < keys->size(); ++k) {
                CsbKey key;
                Where kat = keyList.item(k);
                if (!this->key((*keys)[k], kat, track.property, key)) {
                    return false;
                }
                if (!track.keys.empty() && key.frame <= track.keys.back().frame) {
                    return fail(kat, "frames must increase strictly");
                }
                track.keys.push_back(std::move(key));
            }
            file.tracks.push_back(std::move(track));
        }
        return true;
    }
};

}  // namespace

const CsbAnimation* CsbFile::animation(const std::string& name) const {
    for (const auto& a : animations) {
        if (a.name == name) {
            return &a;
        }
    }
    return nullptr;
}

std::shared_ptr<const CsbFile> CsbFile::parse(const std::string& text, const std::string& source,
                                              std::string& error) {
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    Reader r;
    auto file = std::make_shared<CsbFile>();
    file->source = source;
    std::string format;
    int version = 0;
    if (!doc.is_object()) {
        error = "the document must be a JSON object";
        return nullptr;
    }
    const Where document = Where::top("document");
    if (!r.string(doc, "format", document, format) ||
        !r.integer(doc, "version", document, version)) {
        error = r.error;
        return nullptr;
    }
    if (format != "tavenor-csb") {
        error = "format is \"" + format + "\", not \"tavenor-csb\"";
        return nullptr;
    }
    if (version != 1) {
        error = "version " + std::to_string(version) + " is not supported (only 1)";
        return nullptr;
    }
    std::set<std::string> names;
    const json* root = r.member(doc, "root", document);
    const json* timeline = root ? r.member(doc, "timeline", document) : nullptr;
    if (!root || !timeline || !r.node(*root, Where::top("root"), file->root, names, 1) ||
        !r.timeline(*timeline, *file, names)) {
        error = r.error;
        return nullptr;
    }
    return file;
}

namespace {
std::unordered_map<std::string, std::shared_ptr<const CsbFile>>& csbCache() {
    static std::unordered_map<std::string, std::shared_ptr<const CsbFile>> c;
    return c;
}

struct Parsed {
    std::shared_ptr<const CsbFile> file;
    std::string error;
};

// Files parsed ahead and not yet loaded.
std::unordered_map<std::string, std::future<Parsed>>& csbAhead() {
    static std::unordered_map<std::string, std::future<Parsed>> a;
    return a;
}

// The text of an editor file through the search paths, or the fault.
std::optional<std::string> readText(const std::string& fileName, std::string& error) {
    std::string path = files().fullPathFor(fileName);
    if (path.empty()) {
        error = "editor file \"" + fileName + "\": " + FileUtils::notFoundReason(fileName);
        return std::nullopt;
    }
    auto text = FileUtils::readPath(path);
    if (!text) {
        error = "editor file \"" + fileName + "\": cannot be read";
    }
    return text;
}

Parsed parseText(const std::string& text, const std::string& fileName) {
    Parsed out;
    std::string fault;
    out.file = CsbFile::parse(text, fileName, fault);
    if (!out.file) {
        out.error = "editor file \"" + fileName + "\": " + fault;
    }
    return out;
}
}  // namespace

std::shared_ptr<const CsbFile> readCsb(const std::string& fileName, std::string& error) {
    auto text = readText(fileName, error);
    if (!text) {
        return nullptr;
    }
    Parsed parsed = parseText(*text, fileName);
    error = std::move(parsed.error);
    return parsed.file;
}

void parseCsbAhead(const std::string& fileName) {
    if (csbCache().contains(fileName) || csbAhead().contains(fileName)) {
        return;
    }
    // Files are read here, where the platform is sure to be there; a fault is left to loadCsb.
    std::string error;
    auto text = readText(fileName, error);
    if (!text) {
        return;
    }
    csbAhead().emplace(fileName,
                       std::async(std::launch::async, [text = std::move(*text), fileName] {
                           return parseText(text, fileName);
                       }));
}

std::shared_ptr<const CsbFile> loadCsb(const std::string& fileName) {
    auto& c = csbCache();
    if (auto it = c.find(fileName); it != c.end()) {
        return it->second;
    }
    Parsed parsed;
    if (auto ahead = csbAhead().find(fileName); ahead != csbAhead().end()) {
        parsed = ahead->second.get();
        csbAhead().erase(ahead);
    } else {
        parsed.file = readCsb(fileName, parsed.error);
    }
    if (!parsed.file) {
        reportResourceError(parsed.error);
        return nullptr;
    }
    c.emplace(fileName, parsed.file);
    return parsed.file;
}

void clearCsbCache() {
    csbAhead().clear();
    csbCache().clear();
}

}  // namespace engine
