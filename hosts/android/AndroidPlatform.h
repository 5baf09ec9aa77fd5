// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/platform/Platform.h"
#include "hosts/android/AssetSource.h"

namespace engine {
class StbFont;
}

namespace android_host {

// The engine's platform on Android: resources are the package's assets, pictures decode
// with stb_image and text is drawn by the stb_truetype font backend, which stays owned by
// the font backend slot.
class AndroidPlatform : public engine::Platform {
  public:
    AndroidPlatform(std::unique_ptr<AssetSource> assets, engine::StbFont* font);
    ~AndroidPlatform() override;

    bool resourceExists(const std::string& path) override;
    std::optional<std::string> readResource(const std::string& path) override;
    bool decodePicture(std::string_view bytes, engine::Bitmap& out, std::string& error) override;
    bool rasteriseText(std::string_view text, std::string_view font, int pixelSize,
                       engine::Bitmap& out) override;

  private:
    std::unique_ptr<AssetSource> mAssets;
    engine::StbFont* mFont;
};

}  // namespace android_host
