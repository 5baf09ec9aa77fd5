// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Collects a screen's members for dumps under their own names ("mGold", "mLoading", ...).
class StateWriter {
  public:
    explicit StateWriter(nlohmann::json& out) : mOut(out) {}

    void put(std::string_view name, bool v) { mOut[std::string(name)] = v; }
    void put(std::string_view name, int v) { mOut[std::string(name)] = v; }
    void put(std::string_view name, unsigned v) { mOut[std::string(name)] = v; }
    void put(std::string_view name, long long v) { mOut[std::string(name)] = v; }
    // Floats are written with the shortest decimal that reads back as the same float.
    void put(std::string_view name, float v);
    void put(std::string_view name, double v) { mOut[std::string(name)] = v; }
    void put(std::string_view name, const char* v) { mOut[std::string(name)] = v; }
    void put(std::string_view name, const std::string& v) { mOut[std::string(name)] = v; }
    template <class T>
    void putList(std::string_view name, const T& list) {
        nlohmann::json arr = nlohmann::json::array();
        for (const auto& v : list) {
            arr.push_back(toJson(v));
        }
        mOut[std::string(name)] = std::move(arr);
    }

    static double shortest(float v);

  private:
    template <class V>
    static nlohmann::json toJson(const V& v) {
        if constexpr (std::is_same_v<V, float>) {
            return shortest(v);
        } else {
            return v;
        }
    }
    nlohmann::json& mOut;
};

}  // namespace engine
