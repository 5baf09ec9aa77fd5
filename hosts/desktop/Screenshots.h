// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "hosts/headless/Options.h"

namespace engine::gl {
class GLRenderer;
}

namespace desktop {

// The --screenshot-at requests, taken in game-time order from the frame drawn at or after
// each time.
class Screenshots {
  public:
    explicit Screenshots(std::vector<host::ScreenshotRequest> requests);
    // True when a request is due at this game time.
    bool due(double gameTime) const;
    // Writes every request due now from the frame just drawn; false after a failed write.
    bool take(engine::gl::GLRenderer& renderer, double gameTime);
    bool pending() const { return mNext < mRequests.size(); }
    // Requests never reached, for the message at the end.
    std::string missed() const;

  private:
    std::vector<host::ScreenshotRequest> mRequests;
    size_t mNext = 0;
};

}  // namespace desktop
