// SPDX-License-Identifier: MIT
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

std::unique_ptr<SettingsStore>& current() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

const char* storeTypeName(StoreType type) {
    switch (type) {
        case StoreType::Bool:
            return "bool";
        case StoreType::Int:
            return "int";
        case StoreType::Float:
            return "float";
    }
    return "?";
}

StoreBatch::StoreBatch(SettingsStore& store) : mStore(store) {
    mStore.beginBatch();
}

StoreBatch::StoreBatch() : StoreBatch(settings()) {}

StoreBatch::~StoreBatch() {
    mStore.endBatch();
}

SettingsStore& settings() {
    auto& store = current();
    if (!store) {
        store = makeMemoryStore();
    }
    return *store;
}

void installSettings(std::unique_ptr<SettingsStore> store) {
    current() = store ? std::move(store) : makeMemoryStore();
}

}  // namespace engine
