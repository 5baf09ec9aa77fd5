// SPDX-License-Identifier: MIT
#pragma once
// The resource tree being written: every file goes through here so that the tree can be
// listed, checked against the names the game uses and looked up like the game does.

#include <map>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Csb.h"

namespace assetgen {

// The game's search folders, in lookup order, after the resource root.
extern const std::vector<std::string> kSearchFolders;

class Output {
  public:
    explicit Output(std::string root);

    void png(const std::string& rel, Canvas& c);
    void jpg(const std::string& rel, Canvas& c);
    void text(const std::string& rel, const std::string& content);

    bool has(const std::string& rel) const { return mFiles.count(rel) != 0; }
    // The game's lookup: the root, then each search folder; "" when nothing matches.
    std::string resolve(const std::string& name) const;
    const std::map<std::string, int>& files() const { return mFiles; }
    const std::string& root() const { return mRoot; }
    int failures() const { return mFailures; }
    // Every picture's marks, one per line: file, width, height, kind and the box.
    bool writeMarks(const std::string& path) const;

    // Editor files as built, kept for the contact sheets and the checks after the run.
    void keepEditorFile(const std::string& rel, const CsbFile& f) { mEditorFiles[rel] = f; }
    const std::map<std::string, CsbFile>& editorFiles() const { return mEditorFiles; }

  private:
    std::string prepare(const std::string& rel);
    std::string mRoot;
    std::map<std::string, int> mFiles;  // relative path -> size in bytes
    int mFailures = 0;
    std::map<std::string, CsbFile> mEditorFiles;
    struct PictureMarks {
        int width, height;
        Marks marks;
    };
    std::map<std::string, PictureMarks> mMarks;
};

}  // namespace assetgen
