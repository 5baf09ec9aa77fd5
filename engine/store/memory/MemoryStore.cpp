// SPDX-License-Identifier: MIT
#include "engine/store/memory/MemoryStore.h"

#include "engine/base/Log.h"

namespace engine {

void MemoryStore::endBatch() {
    if (mBatchDepth == 0) {
        logTagged(LogLevel::Error, "store", "endBatch without beginBatch");
        return;
    }
    --mBatchDepth;
}

std::unique_ptr<SettingsStore> makeMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace engine
