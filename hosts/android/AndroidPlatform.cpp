// SPDX-License-Identifier: MIT
#include "hosts/android/AndroidPlatform.h"

#include <filesystem>

#include "engine/platform/stb/StbPictures.h"

namespace android_host {

std::string assetName(const std::string& path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) {
        return {};
    }
    std::string name = p.lexically_normal().generic_string();
    if (name == "." || name == ".." || name.rfind("../", 0) == 0) {
        return {};
    }
    return name;
}

AndroidPlatform::AndroidPlatform(std::unique_ptr<AssetSource> assets)
    : mAssets(std::move(assets)) {}

AndroidPlatform::~AndroidPlatform() = default;

bool AndroidPlatform::resourceExists(const std::string& path) {
    std::string name = assetName(path);
    return !name.empty() && mAssets->exists(name);
}

std::optional<std::string> AndroidPlatform::readResource(const std::string& path) {
    std::string name = assetName(path);
    if (name.empty()) {
        return std::nullopt;
    }
    return mAssets->read(name);
}

bool AndroidPlatform::decodePicture(std::string_view bytes, engine::Bitmap& out,
                                    std::string& error) {
    return engine::decodeWithStb(bytes, out, error);
}

}  // namespace android_host
