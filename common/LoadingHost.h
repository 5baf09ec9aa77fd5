// SPDX-License-Identifier: MIT
#pragma once

// A scene that opens behind a loading cover; the cover calls loadFinish when its time is up.
class LoadingHost {
  public:
    virtual ~LoadingHost() = default;
    // Removes the cover and lets keys through.
    virtual void loadFinish() = 0;
};
