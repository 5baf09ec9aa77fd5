// SPDX-License-Identifier: MIT
#include "hosts/headless/Dump.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/dump/StateWriter.h"
#include "engine/dump/TreeDump.h"
#include "engine/store/SettingsStore.h"

namespace host {

nlohmann::json dumpStore() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& e : engine::settings().entries()) {
        nlohmann::json v;
        v["type"] = engine::storeTypeName(e.type);
        switch (e.type) {
            case engine::StoreType::Bool:
                v["value"] = e.value != 0;
                break;
            case engine::StoreType::Int:
                v["value"] = static_cast<long long>(e.value);
                break;
            case engine::StoreType::Float:
                v["value"] = engine::StateWriter::shortest(static_cast<float>(e.value));
                break;
        }
        out[e.key] = std::move(v);
    }
    return out;
}

nlohmann::json dumpNow() {
    auto& d = engine::director();
    nlohmann::json out = nlohmann::json::object();
    // Microsecond rounding keeps 360 steps of the float 1/60 printing as 6.0.
    out["t"] = std::round(d.gameTime() * 1e6) / 1e6;
    out["frame"] = d.frameCount();
    nlohmann::json scene = engine::dumpScene();
    for (auto& [k, v] : scene.items()) {
        out[k] = v;
    }
    out["store"] = dumpStore();
    return out;
}

}  // namespace host
