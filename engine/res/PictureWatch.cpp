// SPDX-License-Identifier: MIT
#include "engine/res/PictureWatch.h"

#include <vector>

#include "engine/platform/Backends.h"

namespace engine {
namespace {
struct Watch {
    std::vector<std::string> resolved;  // in order, for a watcher set later
    int ahead = 0;                      // NamingAhead scopes open
};
Watch& watch() {
    static Watch w;
    return w;
}

void tell(const std::string& path) {
    if (const PictureWatcher& watcher = backends().pictureWatcher()) {
        watcher(path, watch().ahead > 0);
    }
}
}  // namespace

void tellResolvedPictures(const PictureWatcher& watcher) {
    for (const auto& path : watch().resolved) {
        watcher(path, false);
    }
}

void pictureResolved(const std::string& path) {
    watch().resolved.push_back(path);
    tell(path);
}

void forgetResolvedPictures() {
    watch().resolved.clear();
}

void pictureNamed(const std::string& path) {
    tell(path);
}

NamingAhead::NamingAhead() {
    ++watch().ahead;
}

NamingAhead::~NamingAhead() {
    --watch().ahead;
}

}  // namespace engine
