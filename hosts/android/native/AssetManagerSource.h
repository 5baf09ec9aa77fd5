// SPDX-License-Identifier: MIT
#pragma once

#include <android/asset_manager.h>

#include "hosts/android/AssetSource.h"

namespace android_host {

// The package's assets through the activity's asset manager (safe from any thread).
class AssetManagerSource : public AssetSource {
  public:
    explicit AssetManagerSource(AAssetManager* manager) : mManager(manager) {}
    bool exists(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;

  private:
    AAssetManager* mManager;
};

}  // namespace android_host
