// SPDX-License-Identifier: MIT
#include "engine/font/FontBackend.h"

#include "engine/font/null/NullFont.h"

namespace engine {
namespace {
std::unique_ptr<FontBackend>& slot() {
    static std::unique_ptr<FontBackend> b = std::make_unique<NullFont>();
    return b;
}
}  // namespace

FontBackend& fontBackend() {
    return *slot();
}

void setFontBackend(std::unique_ptr<FontBackend> backend) {
    slot() = backend ? std::move(backend) : std::make_unique<NullFont>();
}

}  // namespace engine
