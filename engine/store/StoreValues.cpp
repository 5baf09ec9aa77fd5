// SPDX-License-Identifier: MIT
#include "engine/store/StoreValues.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

bool storeValueFits(StoreType type, double v) {
    switch (type) {
        case StoreType::Bool:
            return v == 0.0 || v == 1.0;
        case StoreType::Int:
            return v == std::trunc(v) && v >= INT_MIN && v <= INT_MAX;
        case StoreType::Float:
            return std::isinf(v) || std::fabs(v) <= FLT_MAX;
    }
    return false;
}

bool storeKeyValid(std::string_view key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

std::string printableKey(std::string_view key) {
    constexpr std::size_t kShown = 80;
    std::string out;
    for (std::size_t i = 0; i < key.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c >= 0x20 && c <= 0x7e && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return key.size() > kShown ? out + "..." : out;
}

std::optional<double> StoreValues::get(std::string_view key, StoreType asked) {
    auto it = mSlots.find(key);
    if (it == mSlots.end()) {
        return std::nullopt;
    }
    if (it->second.type != asked) {
        if (mMismatchLogged.insert(std::string(key)).second) {
            std::string name(key);
            logTagged(LogLevel::Error, "store",
                      "key \"%s\" was written as %s, read as %s: default used", name.c_str(),
                      storeTypeName(it->second.type), storeTypeName(asked));
        }
        return std::nullopt;
    }
    return it->second.value;
}

bool StoreValues::set(std::string_view key, StoreType type, double value) {
    auto it = mSlots.find(key);
    if (it == mSlots.end()) {
        mSlots.emplace(std::string(key), Slot{type, value});
        return true;
    }
    // Bitwise, so that -0.0 replaces 0.0 like any other change.
    if (it->second.type == type &&
        std::bit_cast<std::uint64_t>(it->second.value) == std::bit_cast<std::uint64_t>(value)) {
        return false;
    }
    it->second = Slot{type, value};
    return true;
}

std::vector<StoreEntry> StoreValues::entries() const {
    std::vector<StoreEntry> out;
    out.reserve(mSlots.size());
    for (const auto& [key, slot] : mSlots) {
        out.push_back({key, slot.type, slot.value});
    }
    return out;
}

bool CachedStore::getBool(std::string_view key, bool def) {
    auto v = mValues.get(key, StoreType::Bool);
    return v ? *v != 0.0 : def;
}

int CachedStore::getInt(std::string_view key, int def) {
    auto v = mValues.get(key, StoreType::Int);
    return v ? static_cast<int>(*v) : def;
}

float CachedStore::getFloat(std::string_view key, float def) {
    auto v = mValues.get(key, StoreType::Float);
    return v ? static_cast<float>(*v) : def;
}

void CachedStore::setBool(std::string_view key, bool v) {
    write(key, StoreType::Bool, v ? 1.0 : 0.0);
}

void CachedStore::setInt(std::string_view key, int v) {
    write(key, StoreType::Int, static_cast<double>(v));
}

void CachedStore::setFloat(std::string_view key, float v) {
    // A file store cannot keep NaN (the database turns it into NULL), so no backend does.
    if (std::isnan(v)) {
        std::string name(key);
        logTagged(LogLevel::Error, "store", "key \"%s\": NaN not stored, value kept", name.c_str());
        return;
    }
    write(key, StoreType::Float, static_cast<double>(v));
}

void CachedStore::write(std::string_view key, StoreType type, double value) {
    // A value the file missed is written again even when it is the same, or it would be
    // lost at the next start.
    if (!mValues.set(key, type, value) && !mUnsaved.contains(key)) {
        return;
    }
    if (persist(key, type, value)) {
        markSaved(key);
    } else {
        markUnsaved(key);
    }
}

std::vector<StoreEntry> CachedStore::unsaved() const {
    std::vector<StoreEntry> out;
    for (const auto& entry : mValues.entries()) {
        if (mUnsaved.contains(entry.key)) {
            out.push_back(entry);
        }
    }
    return out;
}

void CachedStore::markUnsaved(std::string_view key) {
    if (!mUnsaved.contains(key)) {
        mUnsaved.emplace(key);
    }
}

void CachedStore::markSaved(std::string_view key) {
    if (auto it = mUnsaved.find(key); it != mUnsaved.end()) {
        mUnsaved.erase(it);
    }
}

}  // namespace engine
