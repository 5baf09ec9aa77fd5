// SPDX-License-Identifier: MIT
// Checks the committed resource tree against what the game's loaders rely on: every name
// the game uses is found through the search folders, and every editor file, bitmap font,
// atlas, picture and the music are well-formed. Runs on assets/ as committed.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Names.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = TAVENOR_ASSETS_DIR;

// The lookup order of the game's start-up: the root, then these folders.
const std::vector<std::string> kFolders = {"startscene",   "gamescene",    "B",
                                           "ralen",        "kivo",         "dostra",
                                           "maruk",        "pelna",        "travo",
                                           "ralen/texiao", "kivo/texiao",  "dostra/texiao",
                                           "maruk/texiao", "pelna/texiao", "travo/texiao",
                                           "gameloadlayer"};

std::string resolve(const std::string& name) {
    if (fs::is_regular_file(kRoot / name))
        return name;
    for (const auto& f : kFolders)
        if (fs::is_regular_file(kRoot / f / name))
            return f + "/" + name;
    return "";
}

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<std::string> filesWith(const std::string& ext) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(kRoot))
        if (e.is_regular_file() && e.path().extension() == ext)
            out.push_back(fs::relative(e.path(), kRoot).string());
    std::sort(out.begin(), out.end());
    return out;
}

struct PngInfo {
    int w = 0, h = 0, colourType = -1;
};

PngInfo pngInfo(const fs::path& p) {
    std::string b = slurp(p);
    PngInfo i;
    if (b.size() < 26 || b.compare(1, 3, "PNG") != 0)
        return i;
    auto be32 = [&](size_t o) {
        return (static_cast<unsigned char>(b[o]) << 24) |
               (static_cast<unsigned char>(b[o + 1]) << 16) |
               (static_cast<unsigned char>(b[o + 2]) << 8) | static_cast<unsigned char>(b[o + 3]);
    };
    i.w = be32(16);
    i.h = be32(20);
    i.colourType = static_cast<unsigned char>(b[25]);
    return i;
}

// Mean colour and luminance of the visible pixels of a picture.
struct Mean {
    double r = 0, g = 0, b = 0, lum = 0, coverage = 0;
};

Mean meanColour(const fs::path& p) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(p.string().c_str());
    Mean m;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return m;
    }
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    double n = 0, wsum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t px = reinterpret_cast<const uint32_t*>(d + y * stride)[x];
            double a = (px >> 24) / 255.0;
            n += 1;
            if (a < 0.5)
                continue;
            // premultiplied -> straight
            double r = ((px >> 16) & 0xff) / 255.0 / a, g = ((px >> 8) & 0xff) / 255.0 / a,
                   b = (px & 0xff) / 255.0 / a;
            m.r += r;
            m.g += g;
            m.b += b;
            wsum += 1;
        }
    cairo_surface_destroy(s);
    if (wsum > 0) {
        m.r /= wsum;
        m.g /= wsum;
        m.b /= wsum;
    }
    m.lum = 0.3 * m.r + 0.59 * m.g + 0.11 * m.b;
    m.coverage = n > 0 ? wsum / n : 0;
    return m;
}

double hueOf(const Mean& m) {
    double mx = std::max({m.r, m.g, m.b}), mn = std::min({m.r, m.g, m.b}), d = mx - mn;
    if (d <= 0)
        return 0;
    double h = mx == m.r   ? std::fmod((m.g - m.b) / d, 6.0)
               : mx == m.g ? (m.b - m.r) / d + 2
                           : (m.r - m.g) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

double saturationOf(const Mean& m) {
    double mx = std::max({m.r, m.g, m.b}), mn = std::min({m.r, m.g, m.b});
    return mx > 0 ? (mx - mn) / mx : 0;
}

std::map<std::string, std::array<int, 4>> atlasFrames(int& pageW, int& pageH,
                                                      std::string& texture) {
    std::map<std::string, std::array<int, 4>> frames;
    pugi::xml_document doc;
    std::string plist = resolve("B.plist");
    if (plist.empty() || !doc.load_file((kRoot / plist).string().c_str()))
        return frames;
    auto lookup = [](pugi::xml_node dict, const std::string& key) {
        for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
            if (key == k.text().get())
                return k.next_sibling();
        return pugi::xml_node();
    };
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node fr = lookup(root, "frames");
    for (pugi::xml_node k = fr.child("key"); k; k = k.next_sibling("key")) {
        std::string rect = lookup(k.next_sibling(), "frame").text().get();
        std::array<int, 4> r{};
        std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &r[0], &r[1], &r[2], &r[3]);
        frames[k.text().get()] = r;
    }
    pugi::xml_node meta = lookup(root, "metadata");
    std::sscanf(lookup(meta, "size").text().get(), "{%d,%d}", &pageW, &pageH);
    texture = lookup(meta, "textureFileName").text().get();
    return frames;
}

}  // namespace

TEST(Tree, ManifestListsEveryFileOnceSortedWithItsKind) {
    std::ifstream f(kRoot / "manifest.txt");
    ASSERT_TRUE(f) << "no manifest in " << kRoot;
    std::vector<std::string> listed;
    std::string line;
    const std::set<std::string> kinds = {"png", "jpg", "fnt", "plist", "csb", "mp3"};
    while (std::getline(f, line)) {
        auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        std::string path = line.substr(0, tab), kind = line.substr(tab + 1);
        EXPECT_TRUE(kinds.count(kind)) << line;
        EXPECT_EQ(fs::path(path).extension().string(), "." + kind) << line;
        listed.push_back(path);
    }
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    std::vector<std::string> actual;
    for (const auto& e : fs::recursive_directory_iterator(kRoot))
        if (e.is_regular_file() && e.path().filename() != "manifest.txt")
            actual.push_back(fs::relative(e.path(), kRoot).string());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(listed, actual);
}

TEST(Tree, EveryNameTheGameUsesIsFound) {
    for (const auto& n : assetgen::gameNames()) {
        EXPECT_FALSE(resolve(n.name).empty()) << n.name << " (" << n.usedBy << ")";
        // One place only, so the lookup order never decides between two different files.
        int places = fs::is_regular_file(kRoot / n.name) ? 1 : 0;
        for (const auto& f : kFolders)
            places += fs::is_regular_file(kRoot / f / n.name) ? 1 : 0;
        EXPECT_LE(places, 1) << n.name << " is found in " << places << " places";
    }
    // The search folders themselves exist, as the start-up adds them all.
    for (const auto& f : kFolders)
        EXPECT_TRUE(fs::is_directory(kRoot / f)) << f;
}

TEST(Tree, TreeStaysSmall) {
    uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(kRoot))
        if (e.is_regular_file())
            total += e.file_size();
    EXPECT_LT(total, 30u * 1024 * 1024);
}

TEST(Tree, PicturesAreRgbaAndFullScreenOnesFillTheScreen) {
    for (const auto& rel : filesWith(".png")) {
        PngInfo i = pngInfo(kRoot / rel);
        EXPECT_EQ(i.colourType, 6) << rel << " is not RGBA";
        EXPECT_GT(i.w, 0) << rel;
    }
    for (const char* name : {"translucent.png", "startscene/startbg.png", "loadlayer/loadbg-1.png",
                             "gameloadscene/background-1.png", "gameloadscene/shadow.png",
                             "gamescene/gameframe.png"}) {
        PngInfo i = pngInfo(kRoot / resolve(name));
        EXPECT_EQ(i.w, 1280) << name;
        EXPECT_EQ(i.h, 720) << name;
    }
    // The battle background sways 361 units either way from the centre.
    for (int n = 1; n <= 5; ++n) {
        std::string name = "gamescene/gamebg_" + std::to_string(n) + ".png";
        PngInfo i = pngInfo(kRoot / name);
        EXPECT_GE(i.w, 2 * 1001) << name;
        EXPECT_GE(i.h, 720) << name;
    }
    // The title's frame animations cut rectangles of these sizes from each picture.
    struct Frames {
        const char* format;
        int count, w, h;
    };
    for (const Frames& f : {Frames{"gameloadscene/particle_%d.png", 12, 170, 441},
                            Frames{"gameloadscene/arrow_%d.png", 2, 363, 41},
                            Frames{"gameloadscene/fresh_%d.png", 5, 473, 159},
                            Frames{"mainweaponlayer/arrowtip_%d.png", 4, 78, 105}})
        for (int i = 1; i <= f.count; ++i) {
            char name[128];
            std::snprintf(name, sizeof name, f.format, i);
            PngInfo p = pngInfo(kRoot / resolve(name));
            EXPECT_GE(p.w, f.w) << name;
            EXPECT_GE(p.h, f.h) << name;
        }
}

TEST(Tree, LitVariantsAreBrighterThanThePlainOnes) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"againbtn.png", "againbtn_1.png"},
        {"continuebtn.png", "continuebtn_1.png"},
        {"exitbtn.png", "exitbtn_1.png"},
        {"exitbtn_2.png", "exitbtn_3.png"},
        {"gotobuybtn.png", "gotobuybtn_1.png"},
        {"exitcase.png", "exitcase_1.png"},
        {"herolayer/uplevelicon.png", "herolayer/uplevelicon_1.png"},
        {"herolayer/smallcase_1.png", "herolayer/smallcase_2.png"},
        {"herolayer/bigcase_1.png", "herolayer/bigcase_2.png"},
        {"mainweaponlayer/onceuplevelicon.png", "mainweaponlayer/onceuplevelicon_1.png"},
        {"mainweaponlayer/smallcase_1.png", "mainweaponlayer/smallcase_2.png"},
        {"mainweaponlayer/bigcase_1.png", "mainweaponlayer/bigcase_2.png"},
        {"skinlayer/mixicon_1.png", "skinlayer/mixicon_2.png"},
        {"skinlayer/case_1.png", "skinlayer/case_2.png"},
        {"gameloadscene/transfiguration_1.png", "gameloadscene/transfiguration_2.png"},
        {"startscene/gametip_1.png", "startscene/gametip_2.png"},
        {"startscene/gametip_2.png", "startscene/gametip_3.png"},
        {"startscene/mainweapontip_1.png", "startscene/mainweapontip_3.png"},
        {"startscene/herotip_1.png", "startscene/herotip_3.png"},
        {"startscene/skintip_1.png", "startscene/skintip_3.png"},
    };
    for (const auto& [plain, lit] : pairs) {
        Mean a = meanColour(kRoot / resolve(plain)), b = meanColour(kRoot / resolve(lit));
        // Lit pictures glow: brighter, or spreading a halo over more of the picture.
        EXPECT_TRUE(b.lum > a.lum + 0.02 || b.coverage > a.coverage + 0.03)
            << lit << " does not look lit next to " << plain << " (" << a.lum << " -> " << b.lum
            << ", cover " << a.coverage << " -> " << b.coverage << ")";
    }
}

TEST(Tree, BitmapFontsHoldTheirGlyphsInTheColourTheyAreNamedFor) {
    struct Font {
        const char* name;
        const char* chars;
        const char* colour;  // "" when the name says none
    };
    const Font fonts[] = {{"gameyellownumber.fnt", "0123456789", "yellow"},
                          {"countdownnumber.fnt", "0123456789", ""},
                          {"bluenumber.fnt", "0123456789", "blue"},
                          {"rennumber1.fnt", "0123456789%", ""},
                          {"hurtnumber.fnt", "0123456789", ""},
                          {"doublenumber.fnt", "0123456789", ""},
                          {"rednumber.fnt", "0123456789", "red"},
                          {"purplenumber.fnt", "0123456789%", "purple"},
                          {"yellownumber.fnt", "0123456789", "yellow"},
                          {"mainweaponlayer/bluenumber.fnt", "0123456789", "blue"},
                          {"mainweaponlayer/rednumber.fnt", "0123456789/", "red"}};
    for (const Font& f : fonts) {
        std::string rel = resolve(f.name);
        ASSERT_FALSE(rel.empty()) << f.name;
        std::ifstream in(kRoot / rel);
        std::string line, page;
        int scaleW = 0, scaleH = 0, lineHeight = 0, count = -1;
        std::set<int> ids;
        std::vector<std::array<int, 4>> rects;
        auto val = [&](const std::string& key) {
            std::smatch m;
            std::regex re("\\b" + key + "=(-?\\d+)");
            return std::regex_search(line, m, re) ? std::stoi(m[1]) : -999;
        };
        while (std::getline(in, line)) {
            if (line.rfind("common ", 0) == 0) {
                lineHeight = val("lineHeight");
                scaleW = val("scaleW");
                scaleH = val("scaleH");
                EXPECT_EQ(val("pages"), 1) << f.name;
                EXPECT_GT(val("base"), 0) << f.name;
            } else if (line.rfind("page ", 0) == 0) {
                std::smatch m;
                ASSERT_TRUE(std::regex_search(line, m, std::regex("file=\"([^\"]+)\""))) << line;
                page = m[1];
                EXPECT_EQ(val("id"), 0);
            } else if (line.rfind("chars ", 0) == 0) {
                count = val("count");
            } else if (line.rfind("char ", 0) == 0) {
                ids.insert(val("id"));
                rects.push_back({val("x"), val("y"), val("width"), val("height")});
                EXPECT_GT(val("xadvance"), 0) << line;
                EXPECT_EQ(val("chnl"), 15) << line;
            }
        }
        EXPECT_GT(lineHeight, 0) << f.name;
        EXPECT_EQ(count, static_cast<int>(ids.size())) << f.name;
        for (const char* c = f.chars; *c; ++c)
            EXPECT_TRUE(ids.count(*c)) << f.name << " lacks " << *c;
        // The page sits beside the font file.
        fs::path pagePath = (kRoot / rel).parent_path() / page;
        PngInfo p = pngInfo(pagePath);
        ASSERT_GT(p.w, 0) << pagePath;
        EXPECT_EQ(p.w, scaleW) << f.name;
        EXPECT_EQ(p.h, scaleH) << f.name;
        for (const auto& r : rects) {
            EXPECT_GE(r[0], 0);
            EXPECT_GE(r[1], 0);
            EXPECT_LE(r[0] + r[2], p.w) << f.name;
            EXPECT_LE(r[1] + r[3], p.h) << f.name;
        }
        Mean m = meanColour(pagePath);
        std::string colour = f.colour;
        if (colour.empty())
            continue;
        double hue = hueOf(m), sat = saturationOf(m);
        EXPECT_GT(sat, 0.35) << f.name << " is too grey for " << colour;
        const std::map<std::string, std::pair<double, double>> hues = {
            {"red", {-20, 15}}, {"yellow", {35, 65}}, {"blue", {190, 250}}, {"purple", {260, 320}}};
        auto [lo, hi] = hues.at(colour);
        double h = hue > 300 && lo < 0 ? hue - 360 : hue;
        EXPECT_TRUE(h >= lo && h <= hi) << f.name << " hue " << hue << " is not " << colour;
    }
}

TEST(Tree, AtlasFramesLieOnItsPage) {
    int pw = 0, ph = 0;
    std::string texture;
    auto frames = atlasFrames(pw, ph, texture);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(texture, "B.png");
    PngInfo page = pngInfo(kRoot / fs::path(resolve("B.plist")).parent_path() / texture);
    EXPECT_EQ(page.w, pw);
    EXPECT_EQ(page.h, ph);
    for (const auto& [name, r] : frames) {
        EXPECT_LE(r[0] + r[2], pw) << name;
        EXPECT_LE(r[1] + r[3], ph) << name;
    }
}

TEST(Tree, EditorFilesAreWellFormedAndTheirAnimationsMove) {
    int pw = 0, ph = 0;
    std::string texture;
    auto frames = atlasFrames(pw, ph, texture);
    auto files = filesWith(".csb");
    ASSERT_GE(files.size(), 60u);
    for (const auto& rel : files) {
        SCOPED_TRACE(rel);
        nlohmann::json doc = nlohmann::json::parse(slurp(kRoot / rel), nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        EXPECT_EQ(doc["format"], "tavenor-csb");
        EXPECT_EQ(doc["version"], 1);
        std::set<std::string> names;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
            std::string name = n.at("name");
            EXPECT_TRUE(names.insert(name).second) << "name used twice: " << name;
            for (const char* k : {"x", "y", "rotation", "z"})
                EXPECT_TRUE(n.at(k).is_number()) << k;
            EXPECT_EQ(n.at("anchor").size(), 2u);
            EXPECT_EQ(n.at("scale").size(), 2u);
            EXPECT_TRUE(n.at("visible").is_boolean());
            if (n.at("type") == "Sprite") {
                const auto& im = n.at("image");
                if (im.is_string())
                    EXPECT_FALSE(resolve(im.get<std::string>()).empty()) << im;
                else
                    EXPECT_TRUE(frames.count(im.at("frame").get<std::string>())) << im;
                // Sprites never hold children, so child placement needs no size rule.
                EXPECT_TRUE(n.at("children").empty()) << name;
            } else {
                EXPECT_EQ(n.at("type"), "Node");
                EXPECT_FALSE(n.contains("image"));
            }
            for (const auto& c : n.at("children"))
                walk(c);
        };
        walk(doc.at("root"));

        const auto& tl = doc.at("timeline");
        EXPECT_EQ(tl.at("fps"), 60);
        int duration = tl.at("duration");
        std::map<std::string, std::pair<int, int>> anims;
        for (const auto& a : tl.at("animations")) {
            int s = a.at("start"), e = a.at("end");
            EXPECT_LE(0, s);
            EXPECT_LE(s, e);
            EXPECT_LT(e, duration);
            anims[a.at("name")] = {s, e};
        }
        ASSERT_TRUE(anims.count("D1"));
        ASSERT_TRUE(anims.count("D2"));
        for (const auto& [an, range] : anims) {
            int frames = range.second - range.first + 1;
            EXPECT_GE(frames, 18) << an;  // 0.3 s
            EXPECT_LE(frames, 60) << an;  // 1 s
        }
        std::map<std::string, bool> moves;
        const std::string rootName = doc.at("root").at("name");
        for (const auto& t : tl.at("tracks")) {
            EXPECT_TRUE(names.count(t.at("node").get<std::string>())) << t.at("node");
            // The game places, scales and flips the root itself; a key on it would undo that.
            EXPECT_NE(t.at("node"), rootName) << "the root is keyed";
            std::string prop = t.at("property");
            EXPECT_TRUE(prop == "position" || prop == "scale" || prop == "rotation" ||
                        prop == "visible" || prop == "image")
                << prop;
            int last = -1;
            for (const auto& k : t.at("keys")) {
                int f = k.at("frame");
                EXPECT_GT(f, last) << "keys out of order";
                last = f;
                if (prop == "image" && k.at("value").is_string()) {
                    EXPECT_FALSE(resolve(k.at("value")).empty()) << k.at("value");
                }
            }
            // An animation moves when one of its tracks takes two values inside its range.
            for (const auto& [an, range] : anims) {
                std::set<std::string> values;
                for (const auto& k : t.at("keys"))
                    if (k.at("frame") >= range.first && k.at("frame") <= range.second)
                        values.insert(k.at("value").dump());
                if (values.size() > 1)
                    moves[an] = true;
            }
        }
        for (const auto& [an, range] : anims)
            EXPECT_TRUE(moves[an]) << an << " does not move";
    }
}

TEST(Tree, SplashIsABaselineJpegAndMusicIsAnMp3) {
    std::string jpg = slurp(kRoot / resolve("db_sp.jpg"));
    ASSERT_GT(jpg.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(jpg[0]), 0xff);
    EXPECT_EQ(static_cast<unsigned char>(jpg[1]), 0xd8);
    EXPECT_NE(jpg.find("\xff\xc0"), std::string::npos) << "no baseline frame header";
    EXPECT_EQ(jpg.find("\xff\xc2"), std::string::npos) << "progressive";
    std::string mp3 = slurp(kRoot / resolve("bg.mp3"));
    ASSERT_GT(mp3.size(), 100000u);  // 8 s or more at 128 kbit/s
    bool id3 = mp3.compare(0, 3, "ID3") == 0;
    bool sync = static_cast<unsigned char>(mp3[0]) == 0xff &&
                (static_cast<unsigned char>(mp3[1]) & 0xe0) == 0xe0;
    EXPECT_TRUE(id3 || sync);
}
