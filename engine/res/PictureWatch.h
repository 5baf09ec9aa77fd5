#pragma once

#include <functional>
#include <string>

namespace engine {

// Told the resolved path of each picture file the first time a name leads to it, which is
// when a screen is built: a renderer starts decoding it then, ahead of its first draw.
using PictureWatcher = std::function<void(const std::string& path)>;

// The watcher is told at once of every picture resolved before it was set. Null stops it.
void setPictureWatcher(PictureWatcher watcher);
void announcePicture(const std::string& path);

}  // namespace engine
