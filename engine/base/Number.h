// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A decimal number written the C way, the whole text: an optional '-', digits with an
// optional '.' fraction, an optional exponent ("e-3", "E+2"). No spaces, '+', hex, "inf" or
// "nan". Nothing when the text is malformed, or the value is not finite or is a non-zero
// value nearer to zero than the smallest normal double. The same on every C++
// library and whatever the process's locale.
std::optional<double> parseNumber(std::string_view text);

}  // namespace engine
