#pragma once

#include <optional>
#include <string>
#include <vector>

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
    void clearSearchPaths() { mPaths.clear(); }

    // The full path of the first match, or empty when no place holds the file.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
    // The file's bytes, or nothing when it is missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;

  private:
    std::string mRoot = ".";
    std::vector<std::string> mPaths;
};

inline FileUtils& files() {
    return FileUtils::instance();
}

}  // namespace engine
