// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace engine {

// Whether `value` is one a key of `type` can hold: what the game writes, and all a file may
// hold for the store to trust it.
bool storeValueFits(StoreType type, double value);

// Whether `key` is one the game could write: printable ASCII, not empty. A save holding any
// other key came from something else, and the key is refused where it is read.
bool storeKeyValid(std::string_view key);
// `key` as a log line can show it: bytes outside printable ASCII as \xNN, at most 80 of them.
std::string printableKey(std::string_view key);

// The typed values of a store, held in memory: every backend serves its reads from here.
// A value is kept as a double, which holds every int and float exactly.
class StoreValues {
  public:
    // The value of a key written with `asked`; nothing when the key was never written or
    // holds another type (that mismatch is logged once per key).
    std::optional<double> get(std::string_view key, StoreType asked);
    // Returns false when the key already held exactly this type and value.
    bool set(std::string_view key, StoreType type, double value);
    std::vector<StoreEntry> entries() const;  // sorted by key
    bool empty() const { return mSlots.empty(); }

  private:
    struct Slot {
        StoreType type;
        double value;
    };
    std::map<std::string, Slot, std::less<>> mSlots;
    std::set<std::string, std::less<>> mMismatchLogged;
};

// A store whose reads come from StoreValues; a backend only persists the changed writes.
class CachedStore : public SettingsStore {
  public:
    explicit CachedStore(StoreValues values) : mValues(std::move(values)) {}

    bool getBool(std::string_view key, bool def) override;
    int getInt(std::string_view key, int def) override;
    float getFloat(std::string_view key, float def) override;
    void setBool(std::string_view key, bool v) override;
    void setInt(std::string_view key, int v) override;
    void setFloat(std::string_view key, float v) override;
    std::vector<StoreEntry> entries() const override { return mValues.entries(); }

  protected:
    // Called once the in-memory copy holds the new value, when it changed or the last write
    // of the key did not reach the file. False when it did not reach the file this time.
    virtual bool persist(std::string_view key, StoreType type, double value) = 0;

    // Keys whose value in memory the file does not hold (a write failed), with that value.
    std::vector<StoreEntry> unsaved() const;
    bool hasUnsaved() const { return !mUnsaved.empty(); }
    void markUnsaved(std::string_view key);
    void markSaved(std::string_view key);

  private:
    void write(std::string_view key, StoreType type, double value);

    StoreValues mValues;
    std::set<std::string, std::less<>> mUnsaved;
};

}  // namespace engine
