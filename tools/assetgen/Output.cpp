// SPDX-License-Identifier: MIT
#include "Output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ImageWriters.h"

namespace assetgen {

const std::vector<std::string> kSearchFolders = {"startscene",   "gamescene",    "B",
                                                 "ralen",        "kivo",         "dostra",
                                                 "maruk",        "pelna",        "travo",
                                                 "ralen/texiao", "kivo/texiao",  "dostra/texiao",
                                                 "maruk/texiao", "pelna/texiao", "travo/texiao",
                                                 "gameloadlayer"};

Output::Output(std::string root) : mRoot(std::move(root)) {}

std::string Output::prepare(const std::string& rel) {
    if (mFiles.count(rel)) {
        std::fprintf(stderr, "assetgen: %s written twice\n", rel.c_str());
        ++mFailures;
    }
    std::filesystem::path p = std::filesystem::path(mRoot) / rel;
    std::filesystem::create_directories(p.parent_path());
    return p.string();
}

namespace {
int sizeOf(const std::string& path) {
    std::error_code ec;
    auto n = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<int>(n);
}
}  // namespace

void Output::png(const std::string& rel, Canvas& c) {
    std::string p = prepare(rel);
    if (!writePng(p, c)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", p.c_str());
        ++mFailures;
    }
    mFiles[rel] = sizeOf(p);
    mMarks[rel] = {c.width(), c.height(), c.marks()};
}

void Output::jpg(const std::string& rel, Canvas& c) {
    std::string p = prepare(rel);
    if (!writeJpeg(p, c, 90)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", p.c_str());
        ++mFailures;
    }
    mFiles[rel] = sizeOf(p);
}

void Output::text(const std::string& rel, const std::string& content) {
    std::string p = prepare(rel);
    std::ofstream f(p, std::ios::binary);
    f << content;
    f.close();
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", p.c_str());
        ++mFailures;
    }
    mFiles[rel] = sizeOf(p);
}

std::string Output::resolve(const std::string& name) const {
    if (mFiles.count(name))
        return name;
    for (const auto& folder : kSearchFolders) {
        std::string rel = folder + "/" + name;
        if (mFiles.count(rel))
            return rel;
    }
    return "";
}

bool Output::writeMarks(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f, "# picture width height kind x0 y0 x1 y1 [text] (pixels, top row 0)\n");
    for (const auto& [rel, p] : mMarks) {
        for (const Mark& m : p.marks) {
            std::fprintf(f, "%s %d %d %s %.1f %.1f %.1f %.1f %s\n", rel.c_str(), p.width, p.height,
                         markKindName(m.kind), m.x0, m.y0, m.x1, m.y1, m.text.c_str());
        }
    }
    return std::fclose(f) == 0;
}

}  // namespace assetgen
