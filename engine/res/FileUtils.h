// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/LookupCache.h"

namespace engine {

// Resolves relative resource names: the root first, then the search folders in order; the
// first place that holds the file wins.
class FileUtils {
  public:
    static FileUtils& instance();

    void setRoot(std::string root);
    const std::string& getRoot() const { return mRoot; }
    // Appends a folder (relative to the root, or absolute) at the end of the list.
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& getSearchPaths() const { return mPaths; }
    void clearSearchPaths();

    // The full path of the first match, or empty when no place holds the file. Names come
    // from data files too, so one that is absolute or climbs out with ".." is never looked up.
    // Answers are kept until the root or the search paths change, or forgetLookups() is called.
    std::string fullPathFor(const std::string& name) const;
    // The same answer found afresh on the file system.
    std::string searchFor(const std::string& name) const;
    // A name a data file gives: beside that file (a resolved path) first, then as above.
    std::string fullPathBeside(const std::string& file, const std::string& name) const;
    // Drops the kept answers (files added or removed while running).
    void forgetLookups();
    // Changes whenever a kept answer may have become wrong, for caches built on top.
    unsigned generation() const { return mGeneration; }
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
    // The file's bytes, or nothing when it is missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;
    // The bytes at a path the lookups gave; it is not looked up again.
    static std::optional<std::string> readPath(const std::string& path);

    // Whether a name stays inside the folder it is looked up in.
    static bool staysInside(std::string_view name);
    // Why a lookup of the name found nothing, for the log line.
    static const char* notFoundReason(std::string_view name);

  private:
    std::string mRoot = ".";
    std::vector<std::string> mPaths;
    mutable LookupCache mLookups;
    unsigned mGeneration = 0;
};

inline FileUtils& files() {
    return FileUtils::instance();
}

}  // namespace engine
