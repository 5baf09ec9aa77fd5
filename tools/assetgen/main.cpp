// SPDX-License-Identifier: MIT
// assetgen [--wav FILE] [--names-md FILE] [--sheets DIR] [--mockups DIR] [--icons DIR]
//          [--marks FILE] OUTDIR
// assetgen --tv-banner FILE.png
// assetgen --android-icons RESDIR
// Writes the game's whole resource tree into OUTDIR (which should be empty), the music
// loop as WAV for the encoder (default OUTDIR/../bg.wav), and checks that every name the
// game looks up is found the way the game finds it. --icons writes the desktop icons there.
// --marks lists where each picture holds text, icons and plates, for the render tests.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Icon.h"
#include "Mockups.h"
#include "Music.h"
#include "Names.h"
#include "Output.h"
#include "Preview.h"
#include "art/Art.h"

using namespace assetgen;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: assetgen [--wav FILE] [--names-md FILE] [--sheets DIR] [--mockups DIR] "
                 "[--icons DIR] [--marks FILE] OUTDIR\n"
                 "       assetgen --tv-banner FILE.png\n"
                 "       assetgen --android-icons RESDIR\n");
    return 2;
}

std::string kindOf(const std::string& rel) {
    auto dot = rel.find_last_of('.');
    return dot == std::string::npos ? "" : rel.substr(dot + 1);
}

void writeNamesTable(const std::string& path, const Output& out) {
    std::ofstream f(path);
    f << "| Name the game uses | File in assets/ | Used by |\n|---|---|---|\n";
    for (const auto& n : gameNames()) {
        std::string where = n.name == "bg.mp3" ? "bg.mp3" : out.resolve(n.name);
        f << "| " << n.name << " | " << where << " | " << n.usedBy << " |\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string wav, namesMd, sheets, mockups, icons, marks, dir;
    if (argc == 3 && !std::strcmp(argv[1], "--tv-banner"))
        return writeTvBanner(argv[2]) ? 0 : 1;
    if (argc == 3 && !std::strcmp(argv[1], "--android-icons"))
        return writeAndroidIcons(argv[2]) ? 0 : 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--wav") && i + 1 < argc)
            wav = argv[++i];
        else if (!std::strcmp(argv[i], "--names-md") && i + 1 < argc)
            namesMd = argv[++i];
        else if (!std::strcmp(argv[i], "--mockups") && i + 1 < argc)
            mockups = argv[++i];
        else if (!std::strcmp(argv[i], "--icons") && i + 1 < argc)
            icons = argv[++i];
        else if (!std::strcmp(argv[i], "--marks") && i + 1 < argc)
            marks = argv[++i];
        else if (!std::strcmp(argv[i], "--sheets") && i + 1 < argc)
            sheets = argv[++i];
        else if (argv[i][0] == '-')
            return usage();
        else
            dir = argv[i];
    }
    if (dir.empty())
        return usage();
    if (wav.empty())
        wav = (std::filesystem::path(dir).parent_path() / "bg.wav").string();

    Output out(dir);
    makeBitmapFonts(out);
    makeCannon(out);
    makeBattle(out);
    makeBoxes(out);
    makeHeroes(out);
    makeMonsters(out);
    makeHub(out);
    makeHeroPanel(out);
    makeWeaponPanel(out);
    makeSkinPanel(out);
    makeTitle(out);
    makeLoading(out);

    double seconds = writeMusicWav(wav);
    if (seconds < 0) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", wav.c_str());
        return 1;
    }

    // The music is encoded after this run; everything else must already be findable.
    int missing = 0;
    for (const auto& n : gameNames()) {
        if (n.name == "bg.mp3")
            continue;
        if (out.resolve(n.name).empty()) {
            std::fprintf(stderr, "assetgen: nothing found for \"%s\" (%s)\n", n.name.c_str(),
                         n.usedBy.c_str());
            ++missing;
        }
    }
    if (!namesMd.empty())
        writeNamesTable(namesMd, out);
    if (!marks.empty() && !out.writeMarks(marks)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", marks.c_str());
        return 1;
    }
    if (!sheets.empty())
        writeContactSheets(out, sheets);
    if (!mockups.empty())
        writeMockups(out, mockups);
    if (!icons.empty() && !writeIcons(icons, "org.tavenor.Tavenor")) {
        std::fprintf(stderr, "assetgen: cannot write the icons in %s\n", icons.c_str());
        return 1;
    }

    std::map<std::string, std::pair<int, long>> kinds;
    for (const auto& [rel, size] : out.files()) {
        auto& k = kinds[kindOf(rel)];
        k.first += 1;
        k.second += size;
    }
    long total = 0;
    for (const auto& [k, v] : kinds) {
        std::printf("%-6s %5d files %10ld bytes\n", k.c_str(), v.first, v.second);
        total += v.second;
    }
    std::printf("total  %5zu files %10ld bytes; music %.1f s -> %s\n", out.files().size(), total,
                seconds, wav.c_str());
    if (missing || out.failures()) {
        std::fprintf(stderr, "assetgen: %d names not found, %d write failures\n", missing,
                     out.failures());
        return 1;
    }
    return 0;
}
