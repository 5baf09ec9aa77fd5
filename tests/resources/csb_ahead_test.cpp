// SPDX-License-Identifier: MIT
// Editor files parsed ahead on another thread: loading one gives what loading it cold gives,
// the same document or the same one log line, and at the same moment.
#include <string>
#include <vector>

#include "engine/res/CsbFile.h"
#include "tests/resources/ResourceTest.h"

using namespace engine;

namespace {

class CsbAhead : public restest::ResourceTest {
  protected:
    struct Outcome {
        bool loaded = false;
        int duration = 0;
        size_t animations = 0, tracks = 0, children = 0;
        std::vector<std::string> log;
        bool operator==(const Outcome&) const = default;
    };
    Outcome load(const std::string& file) {
        Outcome out;
        if (auto csb = loadCsb(file)) {
            out.loaded = true;
            out.duration = csb->duration;
            out.animations = csb->animations.size();
            out.tracks = csb->tracks.size();
            out.children = csb->root.children.size();
        }
        out.log = log;
        return out;
    }
    // Forgets the documents and the lines already logged, as a fresh start would.
    void forget() {
        clearResourceCaches();
        log.clear();
    }
};

TEST_F(CsbAhead, ParsedAheadLoadsAsItDoesCold) {
    for (const char* file : {"tree.csb", "notjson.csb", "badtrack.csb", "nowhere.csb"}) {
        forget();
        Outcome cold = load(file);
        forget();
        parseCsbAhead(file);
        parseCsbAhead(file);  // a second ask changes nothing
        EXPECT_TRUE(log.empty()) << file << ": a fault is told when the file is loaded";
        EXPECT_EQ(load(file), cold) << file;
        // Loaded once: the next load neither parses nor logs again.
        EXPECT_EQ(load(file), cold) << file;
    }
    forget();
    EXPECT_TRUE(load("tree.csb").loaded);
}

TEST_F(CsbAhead, ALoadedFileIsNotParsedAgainAndAClearedOneIsReadAfresh) {
    auto first = loadCsb("tree.csb");
    ASSERT_NE(first, nullptr);
    parseCsbAhead("tree.csb");
    EXPECT_EQ(loadCsb("tree.csb"), first);  // the cached document, not a new parse

    clearCsbCache();
    parseCsbAhead("notjson.csb");
    clearCsbCache();  // drops the parse still running
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(loadCsb("notjson.csb"), nullptr);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
