#include "engine/res/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
    static FileUtils f;
    return f;
}

void FileUtils::setRoot(std::string root) {
    mRoot = std::move(root);
    forgetLookups();
}

void FileUtils::addSearchPath(const std::string& folder) {
    mPaths.push_back(folder);
    forgetLookups();
}

void FileUtils::clearSearchPaths() {
    mPaths.clear();
    forgetLookups();
}

void FileUtils::forgetLookups() {
    mLookups.clear();
    ++mGeneration;
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    std::string path;
    if (!mLookups.find(name, path)) {
        path = searchFor(name);
        mLookups.remember(name, path);
    }
    return path;
}

std::string FileUtils::searchFor(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    std::error_code ec;
    fs::path p(name);
    if (p.is_absolute()) {
        return fs::is_regular_file(p, ec) ? name : std::string();
    }
    fs::path root(mRoot);
    fs::path candidate = root / p;
    if (fs::is_regular_file(candidate, ec)) {
        return candidate.string();
    }
    for (const auto& folder : mPaths) {
        fs::path dir(folder);
        candidate = (dir.is_absolute() ? dir : root / dir) / p;
        if (fs::is_regular_file(candidate, ec)) {
            return candidate.string();
        }
    }
    return {};
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    std::string path = fullPathFor(name);
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
