// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class StoreType { Bool, Int, Float };

// The word a type is saved and logged under: "bool", "int" or "float".
const char* storeTypeName(StoreType type);

struct StoreEntry {
    std::string key;
    StoreType type;
    double value;
};  // for dumps and tools

// The persistent key/value store that holds the player's progress. Reads return the
// caller's default when the key was never written, or was written with another type.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual bool getBool(std::string_view key, bool def) = 0;
    virtual int getInt(std::string_view key, int def) = 0;
    virtual float getFloat(std::string_view key, float def) = 0;
    virtual void setBool(std::string_view key, bool v) = 0;
    virtual void setInt(std::string_view key, int v) = 0;
    virtual void setFloat(std::string_view key, float v) = 0;

    virtual std::vector<StoreEntry> entries() const = 0;  // sorted by key

    // Groups many writes into one transaction (a panel's save); nests, and only the
    // outermost end commits.
    virtual void beginBatch() = 0;
    virtual void endBatch() = 0;
};

// Groups the writes of one scope into a single transaction.
class StoreBatch {
  public:
    explicit StoreBatch(SettingsStore& store);
    StoreBatch();  // on settings()
    ~StoreBatch();
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

  private:
    SettingsStore& mStore;
};

// The process-wide store the game reads and writes. The host installs it at start-up and
// installs null again before it exits, so the store closes while the process is whole;
// until then (and in unit tests that do not install one) a fresh in-memory store is used.
// A reference obtained here is valid until the next installSettings().
SettingsStore& settings();
void installSettings(std::unique_ptr<SettingsStore> store);  // null installs a fresh in-memory one

std::unique_ptr<SettingsStore> makeMemoryStore();

}  // namespace engine
