// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace testing_support {

// A store that records, after every commit, what a process killed at that moment would leave
// behind: a write outside a batch commits at once, a batch at its outermost end.
class KillPoints : public engine::SettingsStore {
  public:
    using State = std::map<std::string, double, std::less<>>;

    bool getBool(std::string_view key, bool def) override { return mInner->getBool(key, def); }
    int getInt(std::string_view key, int def) override { return mInner->getInt(key, def); }
    float getFloat(std::string_view key, float def) override { return mInner->getFloat(key, def); }
    void setBool(std::string_view key, bool v) override {
        mInner->setBool(key, v);
        written();
    }
    void setInt(std::string_view key, int v) override {
        mInner->setInt(key, v);
        written();
    }
    void setFloat(std::string_view key, float v) override {
        mInner->setFloat(key, v);
        written();
    }
    std::vector<engine::StoreEntry> entries() const override { return mInner->entries(); }
    void beginBatch() override {
        ++mDepth;
        mInner->beginBatch();
    }
    void endBatch() override {
        mInner->endBatch();
        if (--mDepth == 0) {
            commit();
        }
    }

    // Every state a kill could leave since the last `forget`, the current one last.
    const std::vector<State>& states() const { return mStates; }
    void forget() { mStates.clear(); }

    static double value(const State& s, std::string_view key, double def = 0) {
        auto it = s.find(key);
        return it == s.end() ? def : it->second;
    }

  private:
    void written() {
        if (mDepth == 0) {
            commit();
        }
    }
    void commit() {
        State s;
        for (const auto& e : mInner->entries()) {
            s.emplace(e.key, e.value);
        }
        mStates.push_back(std::move(s));
    }

    std::unique_ptr<engine::SettingsStore> mInner = engine::makeMemoryStore();
    int mDepth = 0;
    std::vector<State> mStates;
};

// Installs a KillPoints store as the game's store and returns it.
inline KillPoints& installKillPoints() {
    auto store = std::make_unique<KillPoints>();
    KillPoints& raw = *store;
    engine::installSettings(std::move(store));
    return raw;
}

}  // namespace testing_support
