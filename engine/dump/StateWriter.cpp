// SPDX-License-Identifier: MIT
#include "engine/dump/StateWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

double StateWriter::shortest(float v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

void StateWriter::put(std::string_view name, float v) {
    mOut[std::string(name)] = shortest(v);
}

}  // namespace engine
