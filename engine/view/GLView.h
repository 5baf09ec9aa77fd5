// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    // One uniform scale that covers the whole frame; what overflows one axis is cut off.
    NoBorder,
    // One uniform scale that shows the whole design area; bars fill the rest.
    ShowAll,
};

// The drawing surface and the mapping from design coordinates to its pixels.
class GLView {
  public:
    GLView(std::string title, Size frameSize);
    virtual ~GLView() = default;

    const std::string& getTitle() const { return mTitle; }
    Size getFrameSize() const { return mFrameSize; }
    // The host calls this when the window changes size.
    void setFrameSize(Size frame);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // A host that shows the design area its own way fixes the policy here; the one the
    // game then asks for is not taken.
    void fixPolicy(ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return mDesign; }
    // The part of the design area that is on screen, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScale() const { return mScale; }
    // Where the whole design area lands in frame pixels (may reach outside the frame).
    Rect getViewportRect() const;

    // Hosts decide what a new view is (a window, or nothing at all): the installed
    // backends' views (engine::Backends).
    using Factory = std::function<std::unique_ptr<GLView>(const std::string& title)>;
    static std::unique_ptr<GLView> create(const std::string& title);

  private:
    void updateScale();

    std::string mTitle;
    Size mFrameSize;
    Size mDesign;
    ResolutionPolicy mPolicy = ResolutionPolicy::NoBorder;
    bool mPolicyFixed = false;
    float mScale = 1;
};

}  // namespace engine
