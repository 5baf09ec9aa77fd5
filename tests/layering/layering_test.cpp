// SPDX-License-Identifier: MIT
// Every quoted #include of the engine, the game and the hosts against the table of what each
// folder may use, and the system headers the game must never see.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Who may include whom. The CMake targets link along the same lines.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"engine", {"engine"}},
    {"common", {"common", "engine"}},
    {"panels", {"panels", "common", "engine"}},
    {"title", {"title", "common", "engine"}},
    {"battle", {"battle", "panels", "title", "common", "engine"}},
    {"hub", {"hub", "panels", "title", "common", "engine"}},
    {"app", {"app", "battle", "hub", "panels", "title", "common", "engine"}},
    {"hosts", {"hosts", "app", "engine"}},
};
const std::set<std::string> kGame = {"common", "panels", "title", "battle", "hub", "app"};
// The window system, GL and the store's database are the engine's and the hosts' business.
const std::regex kPlatformHeader(R"(^(SDL|GL/|GLES|EGL|KHR/|sqlite3))");

// "file:line: what is wrong" for every include the table forbids under `root`.
std::vector<std::string> layeringFaults(const fs::path& root) {
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    for (const auto& [folder, allowed] : kAllowed) {
        if (!fs::exists(root / folder)) {
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) {
                    continue;
                }
                const std::string name = m[2];
                const std::string where =
                    fs::relative(file, root).string() + ":" + std::to_string(n) + ": ";
                if (m[1] == "<") {
                    if (kGame.count(folder) && std::regex_search(name, kPlatformHeader)) {
                        faults.push_back(where + "the game includes <" + name + ">");
                    }
                    continue;
                }
                const auto slash = name.find('/');
                if (slash == std::string::npos) {
                    continue;  // beside the file itself
                }
                const std::string target = name.substr(0, slash);
                if (!allowed.count(target)) {
                    faults.push_back(where + folder + "/ may not include \"" + name + "\"");
                }
            }
        }
    }
    return faults;
}

TEST(Layering, TheTreeKeepsTheTable) {
    const std::vector<std::string> faults = layeringFaults(TAVENOR_SOURCE_DIR);
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_TRUE(faults.empty());
}

// A small tree with one include of each kind, so the check itself is seen to catch them.
class LayeringFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / "tavenor-layering";
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    fs::path root;
};

TEST_F(LayeringFixture, ReportsEachForbiddenIncludeWithItsPlace) {
    write("engine/scene/Node.h", "#pragma once\n#include <memory>\n#include \"engine/math/V.h\"\n");
    write("engine/director/D.cpp",
          "#include \"engine/scene/Node.h\"\n#include \"battle/GameScene.h\"\n");
    write("battle/Exit.cpp", "#include \"battle/GameScene.h\"\n#include \"hub/StartScene.h\"\n");
    write("hub/Panels.cpp", "#include \"panels/Panel.h\"\n  #  include \"battle/GameScene.h\"\n");
    write("panels/Gold.cpp", "#include \"common/SaveKeys.h\"\n#include \"title/LoadLayer.h\"\n");
    write("title/Menu.cpp", "#include <string>\n#include <SDL.h>\n#include \"Menu.h\"\n");
    write("common/Store.cpp", "#include <sqlite3.h>\n#include \"engine/store/S.h\"\n");
    write("app/Screens.cpp", "#include \"battle/GameScene.h\"\n#include \"hub/StartScene.h\"\n");
    write("hosts/headless/Session.cpp",
          "#include \"app/Screens.h\"\n#include \"battle/GameScene.h\"\n");
    const std::vector<std::string> expected = {
        "battle/Exit.cpp:2: battle/ may not include \"hub/StartScene.h\"",
        "common/Store.cpp:1: the game includes <sqlite3.h>",
        "engine/director/D.cpp:2: engine/ may not include \"battle/GameScene.h\"",
        "hosts/headless/Session.cpp:2: hosts/ may not include \"battle/GameScene.h\"",
        "hub/Panels.cpp:2: hub/ may not include \"battle/GameScene.h\"",
        "panels/Gold.cpp:2: panels/ may not include \"title/LoadLayer.h\"",
        "title/Menu.cpp:2: the game includes <SDL.h>",
    };
    EXPECT_EQ(layeringFaults(root), expected);
}

}  // namespace
