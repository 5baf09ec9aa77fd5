// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Bitmap.h"

namespace engine {

// What the engine needs from the system it runs on: the bytes of its resources and pictures
// decoded. Each host installs its own (a desktop with SDL, an Android box with its asset
// manager) in its engine::Backends; without one, resources are plain files and nothing is
// decoded, which is all a headless run needs. Text is engine::FontBackend's, the music
// engine::Audio's.
class Platform {
  public:
    virtual ~Platform() = default;

    // A resolved resource name (what FileUtils hands out): does it exist, and its bytes.
    virtual bool resourceExists(const std::string& path) = 0;
    virtual std::optional<std::string> readResource(const std::string& path) = 0;
    // True when a resolved path is a file on disk that may be read piece by piece.
    virtual bool resourcesAreFiles() const { return false; }
    // A PNG or JPEG from its bytes; false with the decoder's message in error. May be called
    // from a worker thread.
    virtual bool decodePicture(std::string_view bytes, Bitmap& out, std::string& error) = 0;
};

// Plain files and no decoder.
class FilePlatform : public Platform {
  public:
    bool resourceExists(const std::string& path) override;
    std::optional<std::string> readResource(const std::string& path) override;
    bool resourcesAreFiles() const override { return true; }
    bool decodePicture(std::string_view bytes, Bitmap& out, std::string& error) override;
};

// The installed backends' platform.
Platform& platform();

// Reads the picture resource at a resolved path and decodes it.
bool decodePictureResource(const std::string& path, Bitmap& out, std::string& error);

}  // namespace engine
