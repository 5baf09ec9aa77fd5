// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace engine {

// Told the resolved path of a picture file each time a screen names it: a renderer starts
// decoding it then, ahead of its first draw. `ahead` is set for the pictures a screen names
// for the one that follows it (see NamingAhead).
using PictureWatcher = std::function<void(const std::string& path, bool ahead)>;

// The watcher told is the installed backends' (engine::Backends::watchPictures).

// Tells a watcher of every picture resolved so far, in order, as not named ahead.
void tellResolvedPictures(const PictureWatcher& watcher);
// A path resolved for the first time: remembered for a watcher set later, and told.
void pictureResolved(const std::string& path);
// A path named again: told, when there is a watcher.
void pictureNamed(const std::string& path);
// Forgets the paths resolved so far (with the other resource caches).
void forgetResolvedPictures();

// While one lives, the pictures named are for a screen still to come, or for a part of a
// screen being built that shows later (a box): not for what shows now. A renderer keeps them
// through the next switch, the one under way or the one that leaves the screen naming them.
class NamingAhead {
  public:
    NamingAhead();
    ~NamingAhead();
    NamingAhead(const NamingAhead&) = delete;
    NamingAhead& operator=(const NamingAhead&) = delete;
};

}  // namespace engine
