// SPDX-License-Identifier: MIT
// Every file of the resource tree loads with the engine's own loaders, the way the game
// finds it: the manifest lists the files, the search paths are the game's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Timeline.h"
#include "engine/res/BMFont.h"
#include "engine/res/CsbFile.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Picture.h"
#include "engine/res/ResourceLog.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kAssets = TAVENOR_SOURCE_DIR "/assets";
const char* const kSearchFolders[] = {"startscene",   "gamescene",    "B",
                                      "ralen",        "kivo",         "dostra",
                                      "maruk",        "pelna",        "travo",
                                      "ralen/texiao", "kivo/texiao",  "dostra/texiao",
                                      "maruk/texiao", "pelna/texiao", "travo/texiao",
                                      "gameloadlayer"};

struct Entry {
    int line;
    std::string path;  // relative to assets/
    std::string kind;  // as the manifest gives it, may be empty
};

std::string extensionOf(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext.empty() ? ext : ext.substr(1);
}

// One file a line: its path under assets/ and its kind, in either order, separated by blanks,
// tabs, '|' or ','; '#' starts a comment.
std::vector<Entry> readManifest(std::vector<std::string>& faults) {
    std::vector<Entry> out;
    std::ifstream in(kAssets + "/manifest.txt");
    if (!in) {
        faults.push_back("assets/manifest.txt: missing (the asset tree is not generated)");
        return out;
    }
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        if (auto hash = text.find('#'); hash != std::string::npos) {
            text.erase(hash);
        }
        for (char& c : text) {
            if (c == '|' || c == ',' || c == '\t' || c == '\r') {
                c = ' ';
            }
        }
        std::istringstream words(text);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) {
            tokens.push_back(w);
        }
        if (tokens.empty()) {
            continue;
        }
        Entry e{lineNo, "", ""};
        for (const auto& t : tokens) {
            std::error_code ec;
            if (e.path.empty() && fs::is_regular_file(kAssets + "/" + t, ec)) {
                e.path = t;
            } else if (e.kind.empty()) {
                e.kind = t;
            }
        }
        if (e.path.empty()) {
            faults.push_back("assets/manifest.txt:" + std::to_string(lineNo) + ": \"" + text +
                             "\" names no file of assets/");
            continue;
        }
        out.push_back(e);
    }
    if (out.empty()) {
        faults.push_back("assets/manifest.txt: lists no files");
    }
    return out;
}

class AssetTree : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::reset();
        clearResourceCaches();
        files().setRoot(kAssets);
        files().clearSearchPaths();
        for (const char* folder : kSearchFolders) {
            files().addSearchPath(folder);
        }
        setLogSink([this](LogLevel, std::string_view, std::string_view line) {
            logged.emplace_back(line);
        });
        entries = readManifest(faults);
    }
    void TearDown() override {
        setLogSink({});
        Director::reset();
        clearResourceCaches();
    }

    void fault(const Entry& e, const std::string& what) { faults.push_back(e.path + ": " + what); }

    void checkPicture(const Entry& e) {
        PictureResult r = findPicture(e.path);
        if (!r.error.empty()) {
            fault(e, r.error);
        }
    }

    void checkFont(const Entry& e) {
        std::string error;
        if (!readBMFont(e.path, error)) {
            fault(e, error);
        }
    }

    void checkAtlas(const Entry& e) {
        auto parsed = SpriteFrameCache::parse(e.path);
        if (!parsed.error.empty()) {
            fault(e, parsed.error);
        }
    }

    void checkImage(const Entry& e, const CsbImage& image, const std::string& where) {
        if (!image.isFrame()) {
            PictureResult r = findPicture(image.file);
            if (!r.error.empty()) {
                fault(e, where + ": " + r.error);
            }
            return;
        }
        auto parsed = SpriteFrameCache::parse(image.atlas);
        if (!parsed.error.empty()) {
            fault(e, where + ": " + parsed.error);
        } else if (!parsed.frames.count(image.frame)) {
            fault(e, where + ": frame \"" + image.frame + "\" is not in \"" + image.atlas + "\"");
        }
    }

    void checkNodeImages(const Entry& e, const CsbNode& node) {
        if (node.sprite) {
            checkImage(e, node.image, "node \"" + node.name + "\"");
        }
        for (const auto& c : node.children) {
            checkNodeImages(e, c);
        }
    }

    // Loads the file, checks every picture it names, then plays each of its animations once
    // on its own tree through the engine and expects one end of pass and no log line.
    void checkEditorFile(const Entry& e, Scene& scene) {
        std::string error;
        auto file = readCsb(e.path, error);
        if (!file) {
            fault(e, error);
            return;
        }
        if (file->animations.empty()) {
            fault(e, "has no animations");
        }
        checkNodeImages(e, file->root);
        for (const auto& t : file->tracks) {
            if (t.property != CsbProperty::Image) {
                continue;
            }
            for (const auto& k : t.keys) {
                checkImage(e, k.image,
                           "image key at frame " + std::to_string(k.frame) + " of " + t.node);
            }
        }
        size_t before = logged.size();
        auto tree = EditorNode::create(e.path);
        scene.addChild(tree);
        auto owned = Timeline::create(e.path);
        Timeline* timeline = owned.get();
        tree->runAction(std::move(owned));
        for (const auto& anim : file->animations) {
            int ends = 0;
            timeline->setAnimationEndCallback([&] { ++ends; });
            if (!timeline->play(anim.name, false)) {
                fault(e, "animation \"" + anim.name + "\" does not play");
                continue;
            }
            for (int f = anim.start; f <= anim.end + 1; ++f) {
                director().mainLoop();
            }
            if (ends != 1) {
                fault(e, "animation \"" + anim.name + "\" ended " + std::to_string(ends) +
                             " times in one pass");
            }
        }
        tree->removeFromParent();
        for (size_t i = before; i < logged.size(); ++i) {
            fault(e, "the engine logged: " + logged[i]);
        }
    }

    void checkSound(const Entry& e) {
        std::ifstream in(kAssets + "/" + e.path, std::ios::binary);
        char head[3] = {};
        in.read(head, 3);
        auto b0 = static_cast<unsigned char>(head[0]);
        auto b1 = static_cast<unsigned char>(head[1]);
        bool id3 = in && std::string(head, 3) == "ID3";
        bool frameSync = in && b0 == 0xFF && (b1 & 0xE0) == 0xE0;
        if (!id3 && !frameSync) {
            fault(e, "not an MP3 stream (no ID3 tag or frame sync at the start)");
        }
    }

    std::vector<Entry> entries;
    std::vector<std::string> faults;
    std::vector<std::string> logged;
};

TEST_F(AssetTree, EveryListedFileLoads) {
    auto scene = Scene::create();
    director().runWithScene(scene);
    for (const Entry& e : entries) {
        std::string ext = extensionOf(e.path);
        if (ext == "png" || ext == "jpg" || ext == "jpeg") {
            checkPicture(e);
        } else if (ext == "fnt") {
            checkFont(e);
        } else if (ext == "plist") {
            checkAtlas(e);
        } else if (ext == "csb") {
            checkEditorFile(e, *scene);
        } else if (ext == "mp3") {
            checkSound(e);
        } else if (ext != "txt" && ext != "md") {
            fault(e, "no loader for this kind of file (" + (e.kind.empty() ? ext : e.kind) + ")");
        }
    }
    for (const auto& f : faults) {
        ADD_FAILURE() << f;
    }
    std::printf("checked %zu files of assets/manifest.txt, %zu faults\n", entries.size(),
                faults.size());
}

TEST_F(AssetTree, ManifestListsEveryFile) {
    if (entries.empty()) {
        for (const auto& f : faults) {
            ADD_FAILURE() << f;
        }
        return;
    }
    std::set<std::string> listed;
    for (const auto& e : entries) {
        listed.insert(e.path);
    }
    for (const auto& item : fs::recursive_directory_iterator(kAssets)) {
        if (!item.is_regular_file()) {
            continue;
        }
        std::string rel = fs::relative(item.path(), kAssets).generic_string();
        if (rel != "manifest.txt" && !listed.count(rel)) {
            ADD_FAILURE() << rel << ": in assets/ but not in assets/manifest.txt";
        }
    }
}

}  // namespace
