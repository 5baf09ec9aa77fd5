// SPDX-License-Identifier: MIT
#include "engine/res/LookupCache.h"

namespace engine {

bool LookupCache::find(const std::string& name, std::string& answer) const {
    std::lock_guard lock(mMutex);
    auto it = mAnswers.find(name);
    if (it == mAnswers.end()) {
        return false;
    }
    answer = it->second;
    return true;
}

void LookupCache::remember(const std::string& name, const std::string& answer) {
    std::lock_guard lock(mMutex);
    mAnswers.insert_or_assign(name, answer);
}

void LookupCache::clear() {
    std::lock_guard lock(mMutex);
    mAnswers.clear();
}

size_t LookupCache::size() const {
    std::lock_guard lock(mMutex);
    return mAnswers.size();
}

}  // namespace engine
