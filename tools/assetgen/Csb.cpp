// SPDX-License-Identifier: MIT
#include "Csb.h"

#include <cstdio>
#include <iterator>
#include <set>

#include "Json.h"

namespace assetgen {

const char* propName(Prop p) {
    switch (p) {
        case Prop::Position:
            return "position";
        case Prop::Scale:
            return "scale";
        case Prop::Rotation:
            return "rotation";
        case Prop::Visible:
            return "visible";
        case Prop::Image:
            return "image";
    }
    return "?";
}

const CsbNode* findNode(const CsbNode& root, const std::string& name) {
    if (root.name == name)
        return &root;
    for (const auto& c : root.children)
        if (const CsbNode* n = findNode(c, name))
            return n;
    return nullptr;
}

int CsbFile::addAnimation(const std::string& name, int frames) {
    int start = mAnims.empty() ? 0 : mAnims.back().end + 1;
    mAnims.push_back({name, start, start + frames - 1});
    return static_cast<int>(mAnims.size()) - 1;
}

int CsbFile::duration() const {
    return mAnims.empty() ? 1 : mAnims.back().end + 1;
}

void CsbFile::key(int anim, const std::string& node, Prop prop, int frame, CsbValue v) {
    const CsbAnimation& a = mAnims.at(anim);
    int f = a.start + frame;
    if (f > a.end)
        f = a.end;
    mTracks[{node, static_cast<int>(prop)}][f] = std::move(v);
}

namespace {

CsbValue restValue(const CsbNode& n, Prop p) {
    switch (p) {
        case Prop::Position:
            return Vec2{n.x, n.y};
        case Prop::Scale:
            return Vec2{n.sx, n.sy};
        case Prop::Rotation:
            return n.rotation;
        case Prop::Visible:
            return n.visible;
        case Prop::Image:
            return n.image;
    }
    return false;
}

bool valueFits(Prop p, const CsbValue& v) {
    switch (p) {
        case Prop::Position:
        case Prop::Scale:
            return std::holds_alternative<Vec2>(v);
        case Prop::Rotation:
            return std::holds_alternative<double>(v);
        case Prop::Visible:
            return std::holds_alternative<bool>(v);
        case Prop::Image:
            return std::holds_alternative<CsbImage>(v);
    }
    return false;
}

void collectNames(const CsbNode& n, std::vector<std::string>& faults, std::set<std::string>& seen) {
    if (n.name.empty())
        faults.push_back("a node without a name");
    if (!seen.insert(n.name).second)
        faults.push_back("node name used twice: " + n.name);
    if (n.sprite && n.image.file.empty() && n.image.frame.empty())
        faults.push_back("sprite without a picture: " + n.name);
    if (!n.sprite && !(n.image.file.empty() && n.image.frame.empty()))
        faults.push_back("plain node with a picture: " + n.name);
    for (const auto& c : n.children)
        collectNames(c, faults, seen);
}

Json imageJson(const CsbImage& im) {
    if (!im.frame.empty())
        return Json::object()
            .set("atlas", Json::string("B.plist"))
            .set("frame", Json::string(im.frame));
    return Json::string(im.file);
}

Json valueJson(const CsbValue& v) {
    if (auto p = std::get_if<Vec2>(&v))
        return Json::array().push(Json::number(p->x)).push(Json::number(p->y));
    if (auto d = std::get_if<double>(&v))
        return Json::number(*d);
    if (auto b = std::get_if<bool>(&v))
        return Json::boolean(*b);
    return imageJson(std::get<CsbImage>(v));
}

Json nodeJson(const CsbNode& n) {
    Json j = Json::object();
    j.set("name", Json::string(n.name));
    j.set("type", Json::string(n.sprite ? "Sprite" : "Node"));
    if (n.sprite)
        j.set("image", imageJson(n.image));
    j.set("x", Json::number(n.x));
    j.set("y", Json::number(n.y));
    j.set("anchor", Json::array().push(Json::number(n.ax)).push(Json::number(n.ay)));
    j.set("scale", Json::array().push(Json::number(n.sx)).push(Json::number(n.sy)));
    j.set("rotation", Json::number(n.rotation));
    j.set("z", Json::number(n.z));
    j.set("visible", Json::boolean(n.visible));
    Json kids = Json::array();
    for (const auto& c : n.children)
        kids.push(nodeJson(c));
    j.set("children", kids);
    return j;
}

}  // namespace

std::vector<std::string> CsbFile::validate() const {
    std::vector<std::string> faults;
    std::set<std::string> seen;
    collectNames(root, faults, seen);
    std::set<std::string> animNames;
    for (const auto& a : mAnims) {
        if (!animNames.insert(a.name).second)
            faults.push_back("animation twice: " + a.name);
        if (a.end < a.start)
            faults.push_back("empty animation: " + a.name);
    }
    for (const auto& [k, track] : mTracks) {
        if (!seen.count(k.first))
            faults.push_back("track on a missing node: " + k.first);
        for (const auto& [f, v] : track)
            if (!valueFits(static_cast<Prop>(k.second), v))
                faults.push_back("wrong value kind for " + k.first + " " +
                                 propName(static_cast<Prop>(k.second)));
    }
    return faults;
}

std::map<std::pair<std::string, int>, CsbFile::Track> CsbFile::completedTracks() const {
    auto out = mTracks;
    for (auto& [k, track] : out) {
        const CsbNode* n = findNode(root, k.first);
        if (!n)
            continue;
        CsbValue rest = restValue(*n, static_cast<Prop>(k.second));
        for (const auto& a : mAnims) {
            auto lo = track.lower_bound(a.start);
            auto hi = track.upper_bound(a.end);
            if (lo == hi) {
                // Untouched by this animation: it holds the node's own value.
                track[a.start] = rest;
                track[a.end] = rest;
                continue;
            }
            CsbValue first = lo->second;
            CsbValue last = std::prev(hi)->second;
            track.emplace(a.start, first);
            track.emplace(a.end, last);
        }
    }
    return out;
}

std::string CsbFile::toJson() const {
    Json anims = Json::array();
    for (const auto& a : mAnims)
        anims.push(Json::object()
                       .set("name", Json::string(a.name))
                       .set("start", Json::number(a.start))
                       .set("end", Json::number(a.end)));
    Json tracks = Json::array();
    for (const auto& [k, track] : completedTracks()) {
        Json keys = Json::array();
        for (const auto& [f, v] : track)
            keys.push(Json::object().set("frame", Json::number(f)).set("value", valueJson(v)));
        tracks.push(Json::object()
                        .set("node", Json::string(k.first))
                        .set("property", Json::string(propName(static_cast<Prop>(k.second))))
                        .set("keys", keys));
    }
    Json timeline = Json::object()
                        .set("fps", Json::number(60))
                        .set("duration", Json::number(duration()))
                        .set("animations", anims)
                        .set("tracks", tracks);
    return Json::object()
        .set("format", Json::string("tavenor-csb"))
        .set("version", Json::number(1))
        .set("root", nodeJson(root))
        .set("timeline", timeline)
        .dump();
}

CsbValue CsbFile::sample(const std::string& node, Prop prop, int frame) const {
    auto tracks = completedTracks();
    auto it = tracks.find({node, static_cast<int>(prop)});
    if (it == tracks.end()) {
        const CsbNode* n = findNode(root, node);
        return n ? restValue(*n, prop) : CsbValue{false};
    }
    const Track& t = it->second;
    auto hi = t.upper_bound(frame);
    if (hi == t.begin())
        return hi->second;
    auto lo = std::prev(hi);
    if (hi == t.end())
        return lo->second;
    double u = static_cast<double>(frame - lo->first) / (hi->first - lo->first);
    if (auto a = std::get_if<Vec2>(&lo->second)) {
        Vec2 b = std::get<Vec2>(hi->second);
        return Vec2{a->x + (b.x - a->x) * u, a->y + (b.y - a->y) * u};
    }
    if (auto a = std::get_if<double>(&lo->second))
        return *a + (std::get<double>(hi->second) - *a) * u;
    return lo->second;
}

}  // namespace assetgen
