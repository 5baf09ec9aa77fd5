// SPDX-License-Identifier: MIT
#include "engine/res/PictureWatch.h"

#include <vector>

namespace engine {
namespace {
struct Watch {
    PictureWatcher watcher;
    std::vector<std::string> resolved;  // in order, for a watcher set later
    int ahead = 0;                      // NamingAhead scopes open
};
Watch& watch() {
    static Watch w;
    return w;
}
}  // namespace

void setPictureWatcher(PictureWatcher watcher) {
    Watch& w = watch();
    w.watcher = std::move(watcher);
    if (w.watcher) {
        for (const auto& path : w.resolved) {
            w.watcher(path, false);
        }
    }
}

void pictureResolved(const std::string& path) {
    Watch& w = watch();
    w.resolved.push_back(path);
    if (w.watcher) {
        w.watcher(path, w.ahead > 0);
    }
}

void forgetResolvedPictures() {
    watch().resolved.clear();
}

void pictureNamed(const std::string& path) {
    Watch& w = watch();
    if (w.watcher) {
        w.watcher(path, w.ahead > 0);
    }
}

NamingAhead::NamingAhead() {
    ++watch().ahead;
}

NamingAhead::~NamingAhead() {
    --watch().ahead;
}

}  // namespace engine
