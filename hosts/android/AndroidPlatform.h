// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/platform/Platform.h"
#include "hosts/android/AssetSource.h"

namespace android_host {

// The engine's platform on Android: resources are the package's assets and pictures decode
// with stb_image.
class AndroidPlatform : public engine::Platform {
  public:
    explicit AndroidPlatform(std::unique_ptr<AssetSource> assets);
    ~AndroidPlatform() override;

    bool resourceExists(const std::string& path) override;
    std::optional<std::string> readResource(const std::string& path) override;
    bool decodePicture(std::string_view bytes, engine::Bitmap& out, std::string& error) override;

  private:
    std::unique_ptr<AssetSource> mAssets;
};

}  // namespace android_host
