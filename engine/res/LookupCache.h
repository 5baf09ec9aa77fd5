// SPDX-License-Identifier: MIT
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

// Remembers what a name resolved to, misses (an empty answer) included, so that a name asked
// for again does not walk the file system. Safe to use from several threads.
class LookupCache {
  public:
    // The remembered answer, or false when the name was never asked for.
    bool find(const std::string& name, std::string& answer) const;
    void remember(const std::string& name, const std::string& answer);
    void clear();
    size_t size() const;

  private:
    mutable std::mutex mMutex;
    std::unordered_map<std::string, std::string> mAnswers;
};

}  // namespace engine
