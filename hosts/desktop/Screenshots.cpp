// SPDX-License-Identifier: MIT
#include "hosts/desktop/Screenshots.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/sdl/PngFiles.h"
#include "engine/render/gl/GLRenderer.h"

namespace desktop {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}

Screenshots::Screenshots(std::vector<host::ScreenshotRequest> requests)
    : mRequests(std::move(requests)) {
    std::stable_sort(mRequests.begin(), mRequests.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
}

bool Screenshots::due(double gameTime) const {
    return pending() && mRequests[mNext].seconds <= gameTime + kTimeEpsilon;
}

bool Screenshots::take(engine::gl::GLRenderer& renderer, double gameTime) {
    bool ok = true;
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    while (due(gameTime)) {
        const auto& r = mRequests[mNext++];
        if (pixels.empty()) {
            pixels = renderer.readPixels(w, h);
        }
        std::string error;
        if (!engine::writePng(r.file, w, h, pixels, error)) {
            std::fprintf(stderr, "tavenor: cannot write the screenshot %s: %s\n", r.file.c_str(),
                         error.c_str());
            ok = false;
        }
    }
    return ok;
}

std::string Screenshots::missed() const {
    std::string out;
    for (size_t i = mNext; i < mRequests.size(); ++i) {
        out += (out.empty() ? "" : ", ") + mRequests[i].file;
    }
    return out;
}

}  // namespace desktop
