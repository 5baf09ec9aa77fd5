// SPDX-License-Identifier: MIT
#include "hosts/android/native/AssetManagerSource.h"

namespace android_host {

bool AssetManagerSource::exists(const std::string& name) {
    AAsset* a = AAssetManager_open(mManager, name.c_str(), AASSET_MODE_UNKNOWN);
    if (!a) {
        return false;
    }
    AAsset_close(a);
    return true;
}

std::optional<std::string> AssetManagerSource::read(const std::string& name) {
    AAsset* a = AAssetManager_open(mManager, name.c_str(), AASSET_MODE_STREAMING);
    if (!a) {
        return std::nullopt;
    }
    std::string bytes;
    off64_t length = AAsset_getLength64(a);
    if (length > 0) {
        bytes.reserve(static_cast<size_t>(length));
    }
    char buf[64 * 1024];
    for (;;) {
        int n = AAsset_read(a, buf, sizeof buf);
        if (n < 0) {
            AAsset_close(a);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    AAsset_close(a);
    return bytes;
}

}  // namespace android_host
