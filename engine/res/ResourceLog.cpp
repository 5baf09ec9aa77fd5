// SPDX-License-Identifier: MIT
#include "engine/res/ResourceLog.h"

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/res/BMFont.h"
#include "engine/res/CsbFile.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ImageInfo.h"
#include "engine/res/PictureWatch.h"
#include "engine/res/SpriteFrameCache.h"

namespace engine {
namespace {
std::unordered_set<std::string>& reported() {
    static std::unordered_set<std::string> r;
    return r;
}
}  // namespace

void reportResourceError(const std::string& line) {
    if (reported().insert(line).second) {
        logTagged(LogLevel::Error, "res", "%s", line.c_str());
    }
}

void clearResourceCaches() {
    reported().clear();
    clearImageInfoCache();
    spriteFrames().clear();
    clearFontCache();
    clearCsbCache();
    files().forgetLookups();
    forgetResolvedPictures();
}

}  // namespace engine
