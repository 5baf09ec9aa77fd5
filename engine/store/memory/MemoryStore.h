// SPDX-License-Identifier: MIT
#pragma once

#include "engine/store/StoreValues.h"

namespace engine {

// The store without a file: tests, and the fallback when no file store can be opened.
class MemoryStore final : public CachedStore {
  public:
    explicit MemoryStore(StoreValues values = {}) : CachedStore(std::move(values)) {}

    // Implements SettingsStore
    void beginBatch() override { ++mBatchDepth; }
    void endBatch() override;

  protected:
    // Implements CachedStore: the in-memory copy is all there is.
    bool persist(std::string_view, StoreType, double) override { return true; }

  private:
    int mBatchDepth = 0;
};

}  // namespace engine
