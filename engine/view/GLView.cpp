// SPDX-License-Identifier: MIT
#include "engine/view/GLView.h"

#include <algorithm>

#include "engine/platform/Backends.h"

namespace engine {

GLView::GLView(std::string title, Size frameSize)
    : mTitle(std::move(title)), mFrameSize(frameSize), mDesign(frameSize) {}

void GLView::setFrameSize(Size frame) {
    mFrameSize = frame;
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    mDesign = {width, height};
    if (!mPolicyFixed) {
        mPolicy = policy;
    }
    updateScale();
}

void GLView::fixPolicy(ResolutionPolicy policy) {
    mPolicy = policy;
    mPolicyFixed = true;
    updateScale();
}

void GLView::updateScale() {
    if (mDesign.width <= 0 || mDesign.height <= 0) {
        mScale = 1;
        return;
    }
    float sx = mFrameSize.width / mDesign.width;
    float sy = mFrameSize.height / mDesign.height;
    mScale = mPolicy == ResolutionPolicy::NoBorder ? std::max(sx, sy) : std::min(sx, sy);
}

Size GLView::getVisibleSize() const {
    if (mPolicy != ResolutionPolicy::NoBorder) {
        return mDesign;
    }
    // The axis the scale was taken from shows the whole design length, exactly.
    double sx = static_cast<double>(mFrameSize.width) / mDesign.width;
    double sy = static_cast<double>(mFrameSize.height) / mDesign.height;
    if (sx >= sy) {
        return {mDesign.width, static_cast<float>(mFrameSize.height / sx)};
    }
    return {static_cast<float>(mFrameSize.width / sy), mDesign.height};
}

Vec2 GLView::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return {(mDesign.width - visible.width) / 2, (mDesign.height - visible.height) / 2};
}

Rect GLView::getViewportRect() const {
    float w = mDesign.width * mScale;
    float h = mDesign.height * mScale;
    return {(mFrameSize.width - w) / 2, (mFrameSize.height - h) / 2, w, h};
}

std::unique_ptr<GLView> GLView::create(const std::string& title) {
    return backends().views.make(title);
}

}  // namespace engine
