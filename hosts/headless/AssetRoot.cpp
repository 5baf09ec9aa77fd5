// SPDX-License-Identifier: MIT
#include "hosts/headless/AssetRoot.h"

#include <system_error>

namespace host {
namespace {

bool isFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

AssetRoot named(const std::string& folder, const char* from) {
    if (isFolder(folder)) {
        return {folder, ""};
    }
    return {"", std::string("tavenor: the asset folder '") + folder + "' (" + from +
                    ") does not exist or is not a folder"};
}

}  // namespace

AssetRoot findAssetRoot(const std::string& option, const char* env,
                        const std::filesystem::path& binary) {
    if (!option.empty()) {
        return named(option, "--assets");
    }
    if (env && *env) {
        return named(env, "TAVENOR_ASSETS");
    }
    if (binary.empty()) {
        return {"",
                "tavenor: no asset folder found: the binary's own path is unknown; "
                "give one with --assets DIR or TAVENOR_ASSETS"};
    }
    const std::filesystem::path dir = binary.parent_path();
    const std::filesystem::path installed = (dir / TAVENOR_ASSETS_FROM_BINARY).lexically_normal();
    const std::filesystem::path build = dir / "assets";
    for (const auto& p : {installed, build}) {
        if (isFolder(p)) {
            return {p.string(), ""};
        }
    }
    return {"", "tavenor: no asset folder found in " + installed.string() + " or " +
                    build.string() + "; give one with --assets DIR or TAVENOR_ASSETS"};
}

std::filesystem::path runningBinary() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

}  // namespace host
