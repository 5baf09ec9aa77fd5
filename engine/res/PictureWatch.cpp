#include "engine/res/PictureWatch.h"

#include <unordered_set>
#include <vector>

namespace engine {
namespace {
struct Watch {
    PictureWatcher watcher;
    std::vector<std::string> seen;  // in order, for a watcher set later
    std::unordered_set<std::string> known;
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
        for (const auto& path : w.seen) {
            w.watcher(path);
        }
    }
}

void announcePicture(const std::string& path) {
    Watch& w = watch();
    if (w.known.insert(path).second) {
        w.seen.push_back(path);
    }
    if (w.watcher) {
        w.watcher(path);
    }
}

}  // namespace engine
