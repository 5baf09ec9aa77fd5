// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace host {

// Where the resource tree is, in this order: the --assets folder, else $TAVENOR_ASSETS, else
// the installed tree beside the running binary (<prefix>/bin/tavenor finds
// <prefix>/share/games/tavenor, by the install layout's path between the two), else the link
// to the source tree that a build folder holds next to its binary. A folder the user names
// that does not exist is an error, not a reason to look further.
struct AssetRoot {
    std::string folder;
    std::string error;  // one line; empty when found
};

AssetRoot findAssetRoot(const std::string& option, const char* env,
                        const std::filesystem::path& binary);

// The running binary's own path, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path runningBinary();

}  // namespace host
