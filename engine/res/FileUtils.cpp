// SPDX-License-Identifier: MIT
#include "engine/res/FileUtils.h"

#include <filesystem>

#include "engine/platform/Platform.h"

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

bool FileUtils::staysInside(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return false;
    }
    fs::path p(name);
    if (p.has_root_path()) {
        return false;
    }
    // The normal form keeps a ".." only at its start, where it leaves the folder.
    fs::path normal = p.lexically_normal();
    return normal.empty() || *normal.begin() != "..";
}

const char* FileUtils::notFoundReason(std::string_view name) {
    return staysInside(name) ? "not found in the resource root or search paths"
                             : "the name leads outside the resource root and search paths";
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
    if (!staysInside(name)) {
        return {};
    }
    // The platform answers: files on a desktop, the package's assets on Android.
    Platform& where = platform();
    fs::path p = fs::path(name).lexically_normal();
    fs::path root(mRoot);
    fs::path candidate = root / p;
    if (where.resourceExists(candidate.string())) {
        return candidate.string();
    }
    for (const auto& folder : mPaths) {
        fs::path dir(folder);
        candidate = (dir.is_absolute() ? dir : root / dir) / p;
        if (where.resourceExists(candidate.string())) {
            return candidate.string();
        }
    }
    return {};
}

std::string FileUtils::fullPathBeside(const std::string& file, const std::string& name) const {
    if (!staysInside(name)) {
        return {};
    }
    fs::path beside = fs::path(file).parent_path() / fs::path(name).lexically_normal();
    if (platform().resourceExists(beside.string())) {
        return beside.string();
    }
    return fullPathFor(name);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    std::string path = fullPathFor(name);
    if (path.empty()) {
        return std::nullopt;
    }
    return readPath(path);
}

std::optional<std::string> FileUtils::readPath(const std::string& path) {
    return platform().readResource(path);
}

}  // namespace engine
