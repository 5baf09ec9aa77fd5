// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "hosts/headless/AssetRoot.h"

namespace {
namespace fs = std::filesystem;

class AssetRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("tavenor-assetroot-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "prefix" / "bin");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path binary() const { return dir / "prefix" / "bin" / "tavenor"; }
    fs::path installed() const { return dir / "prefix" / "share" / "games" / "tavenor"; }
    fs::path beside() const { return dir / "prefix" / "bin" / "assets"; }
    fs::path dir;
};

TEST_F(AssetRootTest, TheInstalledTreeComesBeforeTheBuildFolderLink) {
    fs::create_directories(beside());
    EXPECT_EQ(host::findAssetRoot("", nullptr, binary()).folder, beside().string());
    fs::create_directories(installed());
    EXPECT_EQ(host::findAssetRoot("", nullptr, binary()).folder, installed().string());
    EXPECT_EQ(host::findAssetRoot("", "", binary()).folder, installed().string())
        << "an empty variable counts as unset";
}

TEST_F(AssetRootTest, TheOptionAndTheVariableOverrideBoth) {
    fs::create_directories(installed());
    fs::create_directories(dir / "mine");
    fs::create_directories(dir / "env");
    const std::string mine = (dir / "mine").string(), env = (dir / "env").string();
    EXPECT_EQ(host::findAssetRoot(mine, env.c_str(), binary()).folder, mine);
    EXPECT_EQ(host::findAssetRoot("", env.c_str(), binary()).folder, env);
}

TEST_F(AssetRootTest, AFolderTheUserNamesMustExist) {
    fs::create_directories(installed());
    std::ofstream(dir / "file") << "x";
    struct Case {
        std::string option, env, named;
    };
    const std::string missing = (dir / "missing").string(), file = (dir / "file").string();
    for (const Case& c :
         {Case{missing, "", missing}, Case{file, "", file}, Case{"", missing, missing},
          Case{missing, installed().string(), missing}}) {
        host::AssetRoot r = host::findAssetRoot(c.option, c.env.c_str(), binary());
        EXPECT_EQ(r.folder, "") << c.option << " / " << c.env;
        EXPECT_NE(r.error.find("'" + c.named + "'"), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST_F(AssetRootTest, NothingFoundNamesEveryPlaceLookedIn) {
    host::AssetRoot r = host::findAssetRoot("", nullptr, binary());
    EXPECT_EQ(r.folder, "");
    EXPECT_NE(r.error.find(installed().string()), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(beside().string()), std::string::npos) << r.error;
    EXPECT_TRUE(host::findAssetRoot("", nullptr, fs::path()).folder.empty());
}

// The real binary, run from elsewhere with a cleaned environment.
struct StartResult {
    int status = -1;
    std::string err;
};

StartResult runTavenor(const std::string& binary, const std::string& args, const fs::path& dir) {
    const fs::path err = dir / "err.txt";
    std::string cmd = "cd / && env -u TAVENOR_ASSETS " + binary + " --headless --store " +
                      (dir / "save.db").string() + " " + args + " >/dev/null 2>" + err.string();
    StartResult r;
    int st = std::system(cmd.c_str());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream in(err);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

TEST_F(AssetRootTest, AMissingAssetsFolderStopsTheGameWithOneLine) {
    const std::string missing = (dir / "no-such-folder").string();
    for (const std::string& args : {"--assets " + missing, "--run-for 1 --assets " + missing}) {
        StartResult r = runTavenor(TAVENOR_BINARY, args, dir);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err, "tavenor: the asset folder '" + missing +
                             "' (--assets) does not exist or is not a folder\n");
    }
    StartResult env =
        runTavenor("TAVENOR_ASSETS=" + missing + " " + TAVENOR_BINARY, "--run-for 1", dir);
    EXPECT_EQ(env.status, 2) << env.err;
    EXPECT_NE(env.err.find(missing), std::string::npos) << env.err;
}

TEST_F(AssetRootTest, ACopiedBinaryFindsTheTreeInstalledBesideItAndNothingElse) {
    fs::copy_file(TAVENOR_BINARY_FILE, binary());
    const std::string copy = TAVENOR_EMULATOR + binary().string();
    StartResult none = runTavenor(copy, "--run-for 1", dir);
    EXPECT_EQ(none.status, 2) << none.err;
    EXPECT_EQ(std::count(none.err.begin(), none.err.end(), '\n'), 1) << none.err;
    EXPECT_NE(none.err.find(installed().string()), std::string::npos) << none.err;

    fs::create_directories(installed().parent_path());
    fs::create_directory_symlink(TAVENOR_SOURCE_DIR "/assets", installed());
    const fs::path log = dir / "log.txt";
    StartResult title = runTavenor(copy, "--run-for 7 --log-file " + log.string(), dir);
    EXPECT_EQ(title.status, 0) << title.err;
    std::ifstream in(log);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("cannot be read"), std::string::npos) << line;
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
