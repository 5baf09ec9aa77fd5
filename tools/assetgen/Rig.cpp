// SPDX-License-Identifier: MIT
#include "Rig.h"

#include <cstdio>
#include <cstdlib>

namespace assetgen {

namespace {
CsbNode* findMutable(CsbNode& n, const std::string& name) {
    if (n.name == name)
        return &n;
    for (auto& c : n.children)
        if (CsbNode* f = findMutable(c, name))
            return f;
    return nullptr;
}
}  // namespace

Rig::Rig(Output& out, std::string folder) : mOut(out), mFolder(std::move(folder)) {
    mFile.root.name = "root";
}

CsbNode& Rig::node(const std::string& name) {
    CsbNode* n = findMutable(mFile.root, name);
    if (!n) {
        std::fprintf(stderr, "assetgen: %s: no node %s\n", mFolder.c_str(), name.c_str());
        std::abort();
    }
    return *n;
}

CsbNode& Rig::parentOf(const std::string& parent) {
    return parent.empty() ? mFile.root : node(parent);
}

CsbImage Rig::picture(const std::string& file, Canvas& pic) {
    std::string rel = mFolder + "/" + file + ".png";
    mOut.png(rel, pic);
    return CsbImage{rel, ""};
}

void Rig::sprite(const std::string& parent, const std::string& name, CsbImage image, double x,
                 double y, int z, double ax, double ay) {
    CsbNode n;
    n.name = name;
    n.sprite = true;
    n.image = std::move(image);
    n.x = x;
    n.y = y;
    n.z = z;
    n.ax = ax;
    n.ay = ay;
    parentOf(parent).children.push_back(n);
}

void Rig::part(const std::string& parent, const std::string& name, Canvas& pic, double x, double y,
               int z, double ax, double ay) {
    sprite(parent, name, picture(name, pic), x, y, z, ax, ay);
}

void Rig::partAt(const std::string& parent, const std::string& name, const std::string& rel,
                 Canvas& pic, double x, double y, int z, double ax, double ay) {
    mOut.png(rel, pic);
    sprite(parent, name, CsbImage{rel, ""}, x, y, z, ax, ay);
}

void Rig::atlasPart(const std::string& parent, const std::string& name, const std::string& frame,
                    double x, double y, int z, double ax, double ay) {
    sprite(parent, name, CsbImage{"", frame}, x, y, z, ax, ay);
}

void Rig::group(const std::string& parent, const std::string& name, double x, double y, int z) {
    CsbNode n;
    n.name = name;
    n.x = x;
    n.y = y;
    n.z = z;
    parentOf(parent).children.push_back(n);
}

void Rig::bob(int a, const std::string& n, int frames, double dx, double dy) {
    CsbNode& p = node(n);
    key(a, n, Prop::Position, 0, Vec2{p.x, p.y});
    key(a, n, Prop::Position, frames / 2, Vec2{p.x + dx, p.y + dy});
    key(a, n, Prop::Position, frames - 1, Vec2{p.x, p.y});
}

void Rig::swing(int a, const std::string& n, int frames, double degrees) {
    double r = node(n).rotation;
    key(a, n, Prop::Rotation, 0, r);
    key(a, n, Prop::Rotation, frames / 2, r + degrees);
    key(a, n, Prop::Rotation, frames - 1, r);
}

void Rig::pulse(int a, const std::string& n, int frames, double sx, double sy) {
    CsbNode& p = node(n);
    key(a, n, Prop::Scale, 0, Vec2{p.sx, p.sy});
    key(a, n, Prop::Scale, frames / 2, Vec2{p.sx * sx, p.sy * sy});
    key(a, n, Prop::Scale, frames - 1, Vec2{p.sx, p.sy});
}

void Rig::spin(int a, const std::string& n, int frames, double turns) {
    double r = node(n).rotation;
    key(a, n, Prop::Rotation, 0, r);
    key(a, n, Prop::Rotation, frames - 1, r + 360.0 * turns * (frames - 1) / frames);
}

void Rig::write(const std::string& file) {
    auto faults = mFile.validate();
    for (const auto& f : faults)
        std::fprintf(stderr, "assetgen: %s/%s: %s\n", mFolder.c_str(), file.c_str(), f.c_str());
    if (!faults.empty())
        std::abort();
    mOut.text(mFolder + "/" + file, mFile.toJson());
    mOut.keepEditorFile(mFolder + "/" + file, mFile);
}

}  // namespace assetgen
