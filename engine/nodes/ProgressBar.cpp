// SPDX-License-Identifier: MIT
#include "engine/nodes/ProgressBar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/dump/StateWriter.h"

namespace engine {

bool ProgressBar::init(const std::string& fileName) {
    setAnchorPoint({0.5f, 0.5f});
    setImage(fileName);
    return true;
}

void ProgressBar::setPercentage(float percent) {
    // NaN falls to 0 rather than through the clamp.
    mPercent = percent > 0 ? std::min(percent, 100.0f) : 0.0f;
}

void ProgressBar::setImage(const std::string& fileName) {
    mPicture = loadPicture(fileName);
    mImageName = fileName;
    setContentSize(mPicture.size);
}

void ProgressBar::draw(Renderer& renderer, const Affine& toWorld, float opacity) {
    if (mPicture.isPlaceholder()) {
        mPicture.draw(renderer, toWorld, opacity);  // the box shows the fault at any percentage
        return;
    }
    if (mPercent <= 0) {
        return;
    }
    mPicture.draw(renderer, toWorld, opacity, mPercent / 100);
}

void ProgressBar::dumpProperties(nlohmann::json& out) const {
    out["percent"] = StateWriter::shortest(mPercent);
    out["image"] = mImageName;
}

}  // namespace engine
